/*
 * Runs an enemy as a state machine that OnFrame steps. Death and revival are settled first, then a
 * lost destination is given back to the agent, then the look timer refreshes what the enemy sees,
 * and last it attacks, chases or goes on with KeepLooking. Movement goes through GoTo and Hold,
 * which keep the noted heading in step with the agent. OnHit comes in from outside that step and
 * turns an enemy that is not already fighting towards the source of the hit.
 */
#include "platform/kit/enemy_brain.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/kit/actor.h"
#include "platform/kit/animator.h"
#include "platform/kit/character_body.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/melee.h"
#include "platform/kit/strike.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/physics.h"

namespace outbreak {

namespace {

// Height is left out: a point straight above counts as 0 away.
float Across(Vec3 a, Vec3 b) {
  return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// While a path is still being worked out there may be none yet, so pending has to be ruled out or
// a walk would count as finished just after it began.
bool Arrived(const NavMeshAgent& agent) {
  return !agent.pathPending() && !agent.hasPath();
}

}  // namespace

int EnemyBrain::nextTurn_ = 0;

void EnemyBrain::ResetClassState() {
  nextTurn_ = 0;
}

void EnemyBrain::OnStart() {
  // Spreads the first looks over the interval: with 0.2 s and 8 turns the brains wait 0, 0.025,
  // 0.05 and so on up to 0.175 s, and the ninth starts at 0 again.
  lookWait_ = kLookSeconds * static_cast<float>(nextTurn_++ % kLookTurns) / kLookTurns;
}

const char* EnemyBrain::NameOf(State state) {
  switch (state) {
    case State::Idle:
      return "idle";
    case State::Chasing:
      return "chasing";
    case State::Attacking:
      return "attacking";
    case State::Investigating:
      return "investigating";
    case State::Searching:
      return "searching";
    case State::Dead:
      return "dead";
  }
  return "idle";
}

void EnemyBrain::Become(State next) {
  // Chase and Attack call this on every frame they run, so without this return each of those
  // frames would write a log line.
  if (next == state_) return;
  state_ = next;
  std::string& line = Log::Scratch();
  line += "EnemyBrain ";
  object().AppendPath(line);
  line += ": ";
  line += NameOf(next);
  Log::Write(line);
}

void EnemyBrain::Trigger(const std::string& trigger) const {
  if (auto* animator = object().GetComponentInChildren<Animator>(true))
    animator->SetTrigger(trigger);
}

SceneObject* EnemyBrain::Player() {
  SceneObject* player = player_.get();
  // The remembered object is checked again each time, because a character switch moves the tag to
  // another one.
  if (player && player->CompareTag("Player") && player->activeInHierarchy()) return player;
  // With no player about, a crowd of enemies must not search the scene for one every frame.
  const double now = engine().time().time;
  // The pause applies only while no object is held. One that has merely lost its tag is replaced
  // by a search at once.
  if (!player_ && now < lookAgain_) return nullptr;
  player = engine().FindWithTag("Player");
  player_ = player;
  if (!player) lookAgain_ = now + kLookAgainSeconds;
  return player;
}

bool EnemyBrain::Sees(const SceneObject& player) const {
  const Vec3 eye = transform().position() + Vec3(0, kEyeHeight, 0);
  const Vec3 toChest = player.transform.position() + Vec3(0, kChestHeight, 0) - eye;
  const float distance = glm::length(toChest);
  // Negated so that a distance that is not a number counts as out of sight.
  if (!(distance <= SightDistance)) return false;
  // Only scenery blocks sight: the first piece of it along the ray is all there is to find.
  return !Physics::Raycast(
      eye, toChest, distance, nullptr,
      [](const RaycastHit& hit) { return IsScenery(*hit.collider); }, RaySolids::WithoutBodies);
}

Melee* EnemyBrain::Weapon(const CharacterMotor& motor) const {
  SceneObject* item = motor.RightHandItem();
  return item ? item->GetComponent<Melee>() : nullptr;
}

void EnemyBrain::GoTo(NavMeshAgent* agent, Vec3 point, float speed) {
  // Noted even without an agent. OnFrame compares it with the agent's destination to notice a walk
  // that was dropped.
  heading_ = point;
  hasHeading_ = true;
  if (!agent) return;
  agent->isStopped = false;
  agent->speed = speed;
  agent->SetDestination(point);
}

void EnemyBrain::Hold(NavMeshAgent* agent) {
  // With the heading cleared, OnFrame does not send a held agent off again, and the next Chase
  // asks for a new path.
  hasHeading_ = false;
  if (agent) agent->isStopped = true;
}

void EnemyBrain::Chase(NavMeshAgent* agent, const SceneObject& player) {
  Become(State::Chasing);
  const Vec3 target = player.transform.position();
  const bool stopped = agent && agent->isStopped;
  // Keeps the present path until the player is more than 0.5 m from where it leads, instead of
  // asking for a new one every frame.
  if (!hasHeading_ || stopped || glm::distance(target, heading_) > kRepathDistance)
    GoTo(agent, target, CanRun ? Speed * kRunFactor : Speed);
}

void EnemyBrain::Attack(NavMeshAgent* agent, Melee& weapon, const SceneObject& player,
                        float seconds) {
  Become(State::Attacking);
  Hold(agent);
  // Blows go where the body faces.
  const Vec3 toPlayer = player.transform.position() - transform().position();
  // Directly above or below the player there is no direction to turn to, so the facing stays.
  if (glm::length(Vec2(toPlayer.x, toPlayer.z)) > 0)
    transform().SetRotation(YawRotation(YawOf(toPlayer)));
  for (int blows = weapon.Operate(seconds, true); blows > 0; --blows) Trigger("Attack");
}

void EnemyBrain::Investigate(NavMeshAgent* agent, Vec3 point) {
  Become(State::Investigating);
  // Kept apart from heading_, which changes with every search leg while the legs stay centred on
  // this point.
  lead_ = point;
  GoTo(agent, point, Speed);
}

void EnemyBrain::NextSearchLeg(NavMeshAgent* agent) {
  // With 3 legs, the first three calls pick a point and the fourth ends the search.
  if (legsLeft_ <= 0) {
    Become(State::Idle);
    Hold(agent);
    return;
  }
  --legsLeft_;
  const float angle = Random::Range(0.0f, 360.0f);
  // A negative distance in scene data becomes 0, which sends the leg to lead_ itself.
  const float distance = Random::Range(0.0f, std::max(0.0f, SearchWalkDistance));
  GoTo(agent, lead_ + DirectionOf(angle, 0) * distance, Speed);
}

void EnemyBrain::KeepLooking(NavMeshAgent* agent, const SceneObject* player) {
  switch (state_) {
    // Also reached when the player has died or is gone, not just hidden.
    case State::Chasing:
    case State::Attacking:
      Investigate(agent, lastSeen_);  // lost sight of it
      break;
    case State::Investigating:
      // A point it cannot reach counts as checked once it has got as near as it can.
      if (Across(transform().position(), lead_) <= InvestigationCheckDistance || !agent ||
          Arrived(*agent)) {
        Become(State::Searching);
        legsLeft_ = kSearchLegs;
        NextSearchLeg(agent);
      }
      break;
    case State::Searching:
      if (!agent || Arrived(*agent)) NextSearchLeg(agent);
      break;
    case State::Idle:
      if (Hunts && player) Investigate(agent, player->transform.position());
      break;
    case State::Dead:
      break;
  }
}

void EnemyBrain::OnFrame() {
  CharacterMotor* motor = object().GetComponent<CharacterMotor>();
  NavMeshAgent* agent = object().GetComponent<NavMeshAgent>();
  if (motor && !motor->isAlive) {
    if (state_ == State::Dead) return;
    Become(State::Dead);
    Trigger("Death");
    // Out of the crowd, so that the living cannot push the body about.
    if (agent && agent->enabled()) {
      // Only an agent switched off here is noted, so one that was already off stays off when the
      // character revives.
      agent->SetEnabled(false);
      stoppedAgent_ = true;
    }
    return;
  }
  if (state_ == State::Dead) {
    if (agent && stoppedAgent_) agent->SetEnabled(true);
    stoppedAgent_ = false;
    // The walk from before death must not be taken up again.
    hasHeading_ = false;
    Become(State::Idle);
  }

  // Game code that carried the agent over an off-mesh link left it going nowhere: the walk it
  // was on goes on from where it landed.
  if (agent && hasHeading_ && !agent->isOnOffMeshLink() && agent->destination() != heading_)
    agent->SetDestination(heading_);

  const float seconds = engine().time().delta;
  Melee* weapon = motor ? Weapon(*motor) : nullptr;
  SceneObject* player = Player();
  const CharacterMotor* target = player ? player->GetComponent<CharacterMotor>() : nullptr;
  lookWait_ -= seconds;
  if (lookWait_ <= 0) {
    // Adding the interval keeps the brain's own rhythm: a wait of -0.05 becomes 0.15. After a
    // frame so long that the sum is still negative, it looks again on the next frame instead of
    // owing several looks.
    lookWait_ = std::max(0.0f, lookWait_ + kLookSeconds);
    sees_ = player && Sees(*player);
    if (sees_) lastSeen_ = player->transform.position();
  }
  // Between two looks it follows the player it saw.
  if (player && (!target || target->isAlive) && sees_) {
    const float distance = Across(transform().position(), player->transform.position());
    const float reach = weapon ? weapon->Reach : 0;
    // The slack stops it from flickering between attack and chase at the edge: with a reach of 2 m
    // it starts at 2 m and goes on up to 2.5 m.
    const bool inReach =
        weapon &&
        (distance <= reach || (state_ == State::Attacking && distance <= reach * kReachSlack));
    if (inReach) {
      Attack(agent, *weapon, *player, seconds);
      return;
    }
    Chase(agent, *player);
  } else {
    KeepLooking(agent, player && (!target || target->isAlive) ? player : nullptr);
  }
  // Attack has already operated the weapon in its own frames, which return above, so the weapon is
  // operated once per frame either way.
  if (weapon) weapon->Operate(seconds, false);
}

void EnemyBrain::OnHit(const Hit& hit) {
  const CharacterMotor* motor = object().GetComponent<CharacterMotor>();
  if (state_ == State::Dead || (motor && !motor->isAlive)) return;
  Trigger("Hit");
  // An enemy already fighting shows the hit but keeps its target.
  if (state_ == State::Chasing || state_ == State::Attacking) return;
  const Actor* attacker = hit.Attacker.get();
  Investigate(object().GetComponent<NavMeshAgent>(),
              attacker ? attacker->transform().position() : hit.Position);
}

void EnemyBrain::Describe(Reflect<EnemyBrain>& r) {
  r.about("An enemy's decisions, moving it through the NavMeshAgent on its object and fighting "
          "with the Melee weapon its motor holds in the right hand: - it sees the player (the "
          "object tagged \"Player\") within SightDistance when no scenery stands between its eyes "
          "and the player's chest, and chases it, running at RunFactor times Speed when CanRun");
  r.field("SightDistance", &EnemyBrain::SightDistance, "metres within which it sees the player");
  r.field("InvestigationCheckDistance", &EnemyBrain::InvestigationCheckDistance,
          "how close it must get to a noise to call it checked");
  r.field("SearchWalkDistance", &EnemyBrain::SearchWalkDistance,
          "how far it wanders while searching");
  r.field("Speed", &EnemyBrain::Speed, "metres per second when walking");
  r.field("CanRun", &EnemyBrain::CanRun, "whether it runs when chasing");
  r.field("Hunts", &EnemyBrain::Hunts,
          "whether it goes looking for the player instead of standing idle");
  r.call("OnHit", &EnemyBrain::OnHit);
}

OUTBREAK_COMPONENT(EnemyBrain)

}  // namespace outbreak
