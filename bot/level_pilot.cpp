#include "bot/level_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bot/finger.h"
#include "bot/foe_sight.h"
#include "enemies/ammo_fill.h"
#include "enemies/character_health.h"
#include "enemies/level_difficulty.h"
#include "enemies/reward_pickup.h"
#include "enemies/rewards_bullets.h"
#include "enemies/rewards_health.h"
#include "enemies/rewards_money.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "levelplay/level_manager.h"
#include "levelplay/point_arrow.h"
#include "levelplay/text_typer.h"
#include "platform/engine/engine.h"
#include "platform/input/game_input.h"
#include "platform/kit/actor.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "platform/kit/strike.h"
#include "platform/kit/third_person_input.h"
#include "platform/physics/physics.h"
#include "platform/session/game_session.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "profile/prefs_keys.h"
#include "scripting/checkpoint_manager.h"
#include "scripting/mission_progression.h"

namespace outbreak {

namespace {

constexpr float kEyeHeight = 1.5f;
constexpr double kStuckSeconds = 2;
constexpr float kStuckMetres = 0.5f;
constexpr double kPickupScanSeconds = 0.5;
constexpr float kPickupDrop = 1;  // metres below the feet a pickup is given up as out of reach
constexpr double kActionSpacing = 0.5;   // a finger does not tap the same thing every frame
constexpr double kReadSeconds = 1;       // a player reads a dialog before tapping it away
constexpr double kPayStageSeconds = 10;  // how long a shown result may take to pay
constexpr float kLowMagazine = 0.3f;
constexpr double kGrenadeSpacing = 4;
constexpr float kBladeReach = 1;
constexpr int kEvadeDirections = 16;
constexpr float kKneeHeight = 0.5f;
constexpr float kEvadeClearance = 2;  // metres free ahead for a way to count as clear
constexpr float kEvadeBody = 0.35f;   // the width of the hero's body a way must have, either side
constexpr float kWaistHeight = 0.9f;  // where that width is looked for: above a step, not a zombie
constexpr float kRoomLook = 6;        // metres ahead a way is looked along for open ground
constexpr float kRoomWeight = 0.5f;
constexpr float kOnwardWeight = 0.5f;
constexpr float kDropTolerance = 0.6f;  // metres of ground below the feet a step may go down
constexpr float kHordeReach = 6;        // metres within which foes count as a horde closing in
constexpr int kHorde = 4;
constexpr float kHoldingReach = 10;  // metres from a zone to hold within which it is stood in
constexpr float kInStation = 1.2f;   // metres from a station's middle that stand in its zone
constexpr int kFullStation = 800;    // the spare bullets a station fills a gun to
constexpr float kEdgeLook = 0.8f;    // metres ahead the ground is looked for while walking
constexpr float kEdgeDrop = 1;       // a drop deeper than this is an edge not to walk over
constexpr int kEdgeTurns = 4;
constexpr float kEdgeTurnDegrees = 22.5f;
// The character's weapon slots: 1 the blade, 2 the pistol, 3 and on the families of rifles.
constexpr int kPistolSlot = 2;
constexpr int kFirstRifleSlot = 3;
constexpr int kLastRifleSlot = 8;
constexpr float kOnCheckpoint = 1.5f;    // metres: standing in a checkpoint's box
constexpr double kChainWaitSeconds = 1;  // standing there this long, the chain waits for more
constexpr double kHuntAfterSeconds = 3;  // still waiting this long with nothing to hold: go hunting
constexpr float kAnywhere = 1e6f;
constexpr float kCloser = 1;         // metres nearer the checkpoint that count as getting on
constexpr double kHeldSeconds = 5;   // no nearer and nothing to shoot this long: held up
constexpr float kAtArrowTarget = 2;  // metres from where the arrow points that count as there

bool Active(const Ref<SceneObject>& object) {
  return object && object->activeInHierarchy();
}

float YawTowards(Vec3 d) {
  return glm::degrees(std::atan2(d.x, d.z));
}

float PitchTowards(Vec3 d) {
  return glm::degrees(std::atan2(d.y, glm::length(Vec3(d.x, 0, d.z))));
}

Gun* GunInHands(SceneObject& player) {
  auto* motor = player.GetComponent<CharacterMotor>();
  CharacterInventory* inventory = motor ? motor->inventory() : nullptr;
  return inventory ? inventory->GunInSlot(motor->EquippedSlot) : nullptr;
}

HealthComponent* HealthOf(SceneObject* player) {
  return player ? player->GetComponent<HealthComponent>() : nullptr;
}

}  // namespace

LevelPilot::LevelPilot(GameSession& session, PilotSettings settings)
    : engine_(session.engine()),
      hands_(session.input()),
      finger_(session.input()),
      settings_(settings) {
  startCash_ = Prefs::GetInt(keys::Cash);
  startGold_ = Prefs::GetInt(keys::Gold);
  startKills_ = CharacterHealth::totalKilledEnemies;
  if (SceneObject* player = Player()) {
    lastPlayer_ = player;
    shots_.Observe(GunInHands(*player));
  }
  // Shots and head-shots are counted as the kit delivers the player's hits, under the level's
  // rule of whether a head-shot counts at all.
  hitWatch_ = WatchHits([this](const Hit& hit) {
    const SceneObject* player = Player();
    const Actor* attacker = hit.Attacker.get();
    // A blow on the player turns its eyes to whoever struck it.
    if (player && attacker && &attacker->object() != player && Within(hit.Target.get(), *player)) {
      striker_ = &attacker->object();
      struckAt_ = engine_.time().time;
    }
    if (!player) return;
    const LevelDifficulty level = LevelDifficulty::FromProfile();
    shots_.OnHit(hit, *player, HeadShotsCount(level.level, level.upgraded));
  });
}

LevelPilot::~LevelPilot() {
  UnwatchHits(hitWatch_);
}

SceneObject* LevelPilot::Player() const {
  if (GameStateManager* gsm = GameStateManager::instance; gsm && gsm->currentPlayer)
    return gsm->currentPlayer.get();
  return engine_.FindWithTag("Player");
}

// A thumb on the stick while it shows; with the stick hidden or covered the bot stands, as a
// player would.
void LevelPilot::Steer(float horizontal, float vertical) {
  const Vec2 push = glm::clamp(Vec2(horizontal, vertical), Vec2(-1.0f), Vec2(1.0f));
  if (push == Vec2(0.0f) && hands_.stickHeld() == Vec2(0.0f)) return;
  hands_.HoldStick(push);
}

void LevelPilot::TurnBy(float yaw, float pitch) {
  if (yaw != 0 || pitch != 0) hands_.TurnCamera({yaw, pitch});
}

// A finger on the shown control that holds the button; with the control hidden or covered the
// button stays up, as under a player's thumb.
void LevelPilot::Press(const char* button, bool held) {
  if (hands_.buttonHeld(button) == held) return;
  hands_.HoldButton(button, held);
}

// The result and failure screens, and dialogs. True while one of them holds the game, so the
// controls are left alone.
bool LevelPilot::AnswerScreens() {
  const double now = engine_.time().time;
  GameStateManager* gsm = GameStateManager::instance;
  if (!gsm) return false;
  if (Active(gsm->First_levelCompletedScreen) || Active(gsm->levelCompletedScreen) ||
      Active(gsm->levelcomplete_Unlimited_panel)) {
    if (finishedAt_ < 0) {
      finishedAt_ = now;
      shownAtReal_ = engine_.time().unscaledTime;
    }
    // The second stage pays the level; the run ends once it shows.
    if (Active(gsm->levelCompletedScreen) || Active(gsm->levelcomplete_Unlimited_panel) ||
        engine_.time().unscaledTime - shownAtReal_ > kPayStageSeconds)
      outcome_ = LevelOutcome::Success;
    return true;
  }
  if (Active(gsm->levelFailScreen)) {
    if (finishedAt_ < 0) finishedAt_ = now;
    const bool timeOver = gsm->timesUpText && gsm->timesUpText->object().activeInHierarchy();
    if (timeOver) {
      outcome_ = LevelOutcome::TimeOver;
    } else if (tally_.respawns < settings_.maxRespawns &&
               finger_.Tap(
                   finger_.ReachableButtonCalling(*gsm->levelFailScreen, "WatchVideoForRespawn"))) {
      ++tally_.respawns;
      finishedAt_ = -1;
    } else if (tally_.respawns >= settings_.maxRespawns) {
      outcome_ = LevelOutcome::Failed;
    }
    return true;
  }
  if (Active(gsm->First_levelFailScreen)) return true;
  if (gsm->infoDialoge && gsm->infoDialoge->object().activeInHierarchy()) {
    SceneObject& dialog = gsm->infoDialoge->object();
    if (dialogSince_ < 0) dialogSince_ = now;
    // A dialog typing its text closes itself once it is typed; any other is read, then its
    // button is tapped.
    const TextTyper* typer = dialog.GetComponentInChildren<TextTyper>();
    if (!(typer && typer->isActiveAndEnabled()) && now - dialogSince_ >= kReadSeconds) {
      SceneObject* menu = gsm->infoDialoge->infoDialogeMenu.get();
      finger_.Tap(finger_.ReachableButton(menu && menu->activeInHierarchy() ? *menu : dialog));
      dialogSince_ = -1;
    }
  } else {
    dialogSince_ = -1;
  }
  return false;
}

void LevelPilot::Act() {
  if (outcome_) return;
  const bool held = AnswerScreens();
  SceneObject* player = Player();
  ThirdPersonInput* input = player ? player->GetComponent<ThirdPersonInput>() : nullptr;
  if (!input || !input->isActiveAndEnabled()) return;
  auto* motor = player->GetComponent<CharacterMotor>();
  if (held || !motor || !motor->isAlive) {
    Steer(0, 0);
    Press("Fire", false);
    Press("Aim", false);
    return;
  }
  if (reloadHeld_) {
    Press("Reload", false);
    reloadHeld_ = false;
  }
  LookAfterHealth(*player);
  FollowTutorial();
  Gun* gun = GunInHands(*player);
  // The way on; the fight may change it.
  Vec3 walk(0.0f);
  goal_ = Goal(*player);
  if (goal_) walk = route_.Heading(player->transform.position(), *goal_, engine_.time().time);
  bool aiming = false;
  Fight(*player, *input, gun, &walk, &aiming);
  walk = KeepOffEdges(player->transform.position(), walk);
  if (!aiming) {
    // Nothing to shoot at: the camera looks where it goes.
    if (glm::length(walk) > 0)
      Turn(*input, YawTowards(walk), 0);
    else
      TurnBy(settings_.lookAboutDegreesPerSecond * engine_.time().delta, 0);
  }
  // The stick is read in the camera's frame: forward is where the camera looks.
  const float yaw = glm::radians(input->CameraAngle);
  const Vec3 forward(std::sin(yaw), 0, std::cos(yaw));
  const Vec3 right(std::cos(yaw), 0, -std::sin(yaw));
  Steer(glm::dot(walk, right), glm::dot(walk, forward));
  walking_ = glm::length(walk) > 0;
}

void LevelPilot::Fight(SceneObject& player, ThirdPersonInput& input, Gun* gun, Vec3* walk,
                       bool* aiming) {
  const Vec3 feet = player.transform.position();
  const Vec3 muzzle = gun ? gun->transform().position() : feet + Vec3(0, kEyeHeight, 0);
  const float range = gun ? std::min(gun->Range, settings_.sightRange) : settings_.sightRange;
  View view;
  view.yaw = input.CameraAngle;
  view.halfAngle = settings_.viewHalfAngleDegrees;
  view.feelRadius = settings_.feelRadius;
  if (engine_.time().time - struckAt_ <= settings_.feltSeconds) view.felt = striker_;
  std::optional<FoeInSight> foe = NearestFoeInSight(player, muzzle, range, view);
  // A swing the tutorial asked for; with a foe in sight the fight's own shots answer it.
  const bool swingForHint = std::exchange(swingForHint_, false);
  ManageWeapons(player, gun, foe.has_value());
  if (foe) foeSeenAt_ = engine_.time().time;
  if (!foe) {
    target_ = nullptr;
    Press("Fire", swingForHint);
    Press("Aim", false);
    return;
  }
  const double now = engine_.time().time;
  if (foe->foe != target_) {
    target_ = foe->foe;
    targetSince_ = now;
  }
  const Vec3 line = foe->aimPoint - muzzle;
  const float offTarget = Turn(input, YawTowards(line), PitchTowards(line));
  Press("Aim", true);
  Press("Fire", offTarget <= settings_.aimToleranceDegrees &&
                    now - targetSince_ >= settings_.reactionSeconds);
  *aiming = true;
  ThrowGrenadeAtACrowd(player, foe->distance);
  if (!gun) {
    // A blade reaches only as far as an arm: close in.
    Vec3 toward = foe->foe->transform.position() - feet;
    toward.y = 0;
    if (foe->distance > kBladeReach) *walk = glm::normalize(toward);
    return;
  }
  // Claws reach about a metre: keep out of them while the gun works. A foe coming close is
  // met standing; one far off is shot at on the way, so an endless stream does not hold the
  // bot where it stands.
  // A horde is not stood in: with a crowd this close the bot backs off while it shoots, and
  // kites them round instead of letting them close in all at once; only a zone it holds is
  // worth standing in a crowd for.
  std::optional<Vec3> zone = ZoneToHold(player);
  const bool holding =
      (zone && GroundDistance(*zone, feet) < kHoldingReach) || FillingAtAStation(player, gun);
  const float keepOff =
      !holding && FoesWithin(player, kHordeReach) >= kHorde ? kHordeReach : settings_.tooClose;
  if (std::optional<FoeInSight> near = NearestFoe(player, keepOff)) {
    // Away from the whole crowd, the nearest pushing hardest; right in its middle, away from
    // the nearest.
    Vec3 away = AwayFromFoes(player, keepOff);
    if (glm::length(away) <= 1e-3f) away = feet - near->foe->transform.position();
    away.y = 0;
    if (glm::length(away) > 1e-3f) *walk = Evade(player, glm::normalize(away), *walk);
  } else if (foe->distance < settings_.standGround) {
    *walk = Vec3(0.0f);
  }
}

// Swings the camera towards a heading as fast as a thumb can; returns how many degrees it is
// still off.
float LevelPilot::Turn(ThirdPersonInput& input, float yaw, float pitch) {
  const float most = settings_.turnDegreesPerSecond * engine_.time().delta;
  // The shorter way round, in -180..180.
  const float yawOff = std::remainder(yaw - input.CameraAngle, 360.0f);
  const float pitchOff = pitch - input.CameraPitch;
  TurnBy(std::clamp(yawOff, -most, most), std::clamp(pitchOff, -most, most));
  return std::max(std::abs(yawOff), std::abs(pitchOff)) - most;
}

// Away from the foes closing in, but never into a wall, another character or a drop: of sixteen
// ways round, a clear one as wide as the hero's body (a gap between two zombies it fits through
// counts), the one that gets farthest from them and opens onto the most room, not into a corner;
// the way on breaking ties. Ringed in with no gap, it stands and fights.
Vec3 LevelPilot::Evade(const SceneObject& player, Vec3 away, Vec3 onward) const {
  const Vec3 knee = player.transform.position() + Vec3(0, kKneeHeight, 0);
  const Vec3 waist = player.transform.position() + Vec3(0, kWaistHeight, 0);
  const auto notItself = [&](const RaycastHit& hit) {
    return !Within(&hit.collider->object(), player);
  };
  Vec3 best(0.0f);
  float bestScore = -1e9f;
  for (int step = 0; step < kEvadeDirections; ++step) {
    const float turn = glm::radians(360.0f * static_cast<float>(step) / kEvadeDirections);
    const Vec3 way(away.x * std::cos(turn) + away.z * std::sin(turn), 0,
                   -away.x * std::sin(turn) + away.z * std::cos(turn));
    RaycastHit hit;
    if (Physics::Raycast(knee, way, kEvadeClearance) ||
        Physics::SphereCast(waist, kEvadeBody, way, kEvadeClearance, &hit, notItself))
      continue;
    // Nor over an edge: backing into the track pit leaves no way up again.
    if (!Physics::Raycast(knee + way * kEvadeClearance, Vec3(0, -1, 0),
                          kKneeHeight + kDropTolerance))
      continue;
    const float room =
        Physics::Raycast(knee, way, kRoomLook, &hit, notItself) ? hit.distance : kRoomLook;
    const float score = glm::dot(way, away) + kOnwardWeight * glm::dot(way, onward) +
                        kRoomWeight * room / kRoomLook;
    if (score > bestScore) {
      bestScore = score;
      best = way;
    }
  }
  return best;
}

// A step that would go over an edge turns along it instead, the least turn that keeps ground
// ahead: a path cut close past a bridge's end, or a pickup across the tracks, must not drop the
// bot into a pit it cannot climb out of. With ground nowhere ahead it stops.
Vec3 LevelPilot::KeepOffEdges(Vec3 feet, Vec3 walk) const {
  const float length = glm::length(walk);
  if (length < 1e-3f) return walk;
  const Vec3 way = walk / length;
  for (int step = 0; step <= kEdgeTurns; ++step) {
    for (int side : {1, -1}) {
      const float turn = glm::radians(kEdgeTurnDegrees * static_cast<float>(step * side));
      const Vec3 turned(way.x * std::cos(turn) + way.z * std::sin(turn), 0,
                        -way.x * std::sin(turn) + way.z * std::cos(turn));
      if (Physics::Raycast(feet + turned * kEdgeLook + Vec3(0, kKneeHeight, 0), Vec3(0, -1, 0),
                           kKneeHeight + kEdgeDrop))
        return turned * length;
      if (step == 0) break;
    }
  }
  return Vec3(0.0f);
}

// A crowd closing in, not yet at arm's length, is worth a grenade: along the aim, at the nearest,
// with the way clear for the throw.
void LevelPilot::ThrowGrenadeAtACrowd(SceneObject& player, float nearest) {
  GameStateManager* gsm = GameStateManager::instance;
  const double now = engine_.time().time;
  if (!gsm || now < nextGrenadeAt_ || nearest < settings_.grenadeSafe) return;
  if (Prefs::GetInt(keys::BombQuantity) <= 0) return;
  if (FoesWithin(player, settings_.grenadeReach) < settings_.grenadeCrowd) return;
  // A grenade bursts on the first thing it touches: nothing may stand close in its way, not
  // even a body lying at the feet.
  const auto* motor = player.GetComponent<CharacterMotor>();
  if (!motor) return;
  const CharacterMotor::ThrowLine line = motor->NextThrow();
  if (Physics::Raycast(line.from, line.direction, settings_.grenadeSafe)) return;
  if (finger_.Tap(gsm->Grenade.get())) nextGrenadeAt_ = now + kGrenadeSpacing;
}

// The first level's tutorial points at one button after another; a player reads the hint, taps
// what it points at and the next comes up.
void LevelPilot::FollowTutorial() {
  GameStateManager* gsm = GameStateManager::instance;
  if (!gsm) return;
  using G = GameStateManager;
  constexpr std::pair<Ref<SceneObject> G::*, Ref<SceneObject> G::*> kHints[] = {
      {&G::AxeSelect, &G::Melee},
      {&G::RevolverTutorial, &G::Revolver},
      {&G::RifleTutorial, &G::Rifle},
      {&G::GrenadeTutorial, &G::Grenade}};
  const double now = engine_.time().time;
  auto readHint = [&] {
    if (hintSince_ < 0) hintSince_ = now;
    return now - hintSince_ >= kReadSeconds;
  };
  auto read = [&](Button* button) {
    if (readHint() && finger_.Tap(button)) hintSince_ = -1;
  };
  // "Click to attack" asks for a swing: a finger on the fire button, lifted the frame after
  // (the lesson is learnt as the button comes up), with or without a foe to swing at.
  if (Active(gsm->AxeAttack)) {
    if (readHint() && Active(gsm->AttackButton)) {
      swingForHint_ = true;
      hintSince_ = -1;
    }
    return;
  }
  for (const auto& [hint, button] : kHints) {
    if (!Active(gsm->*hint)) continue;
    SceneObject* target = (gsm->*button).get();
    read(target ? target->GetComponent<Button>() : nullptr);
    return;
  }
  // With the swipe and the stick learnt, the panel's own button is the next thing to tap.
  if (Active(gsm->TutorialPanal) && !Active(gsm->TrackpadTutorial) &&
      !Active(gsm->JoyStickTutorial)) {
    read(finger_.ReachableButton(*gsm->TutorialPanal));
    return;
  }
  hintSince_ = -1;
}

void LevelPilot::LookAfterHealth(SceneObject& player) {
  HealthComponent* health = HealthOf(&player);
  GameStateManager* gsm = GameStateManager::instance;
  const double now = engine_.time().time;
  if (!health || !gsm || now < nextHealAt_ || health->MaxHealth <= 0) return;
  if (health->Health >= settings_.healBelow * health->MaxHealth) return;
  if (Prefs::GetInt(keys::HealthQuantity) <= 0) return;
  finger_.Tap(gsm->healthButton.get());
  nextHealAt_ = now + kActionSpacing;
}

void LevelPilot::ManageWeapons(SceneObject& player, Gun* gun, bool foeInSight) {
  const double now = engine_.time().time;
  if (gun && !gun->IsReloading() && gun->BulletInventory > 0 &&
      (gun->LoadedBullets == 0 ||
       (!foeInSight &&
        gun->LoadedBullets < kLowMagazine * static_cast<float>(gun->MagazineSize)))) {
    Press("Reload", true);
    reloadHeld_ = true;
  }
  GameStateManager* gsm = GameStateManager::instance;
  if (!gsm || now < nextSwitchAt_) return;
  auto loaded = [](const Gun* g) { return g && g->LoadedBullets + g->BulletInventory > 0; };
  auto* motor = player.GetComponent<CharacterMotor>();
  CharacterInventory* inventory = motor ? motor->inventory() : nullptr;
  if (!inventory) return;
  bool rifleLoaded = false;
  for (int slot = kFirstRifleSlot; slot <= kLastRifleSlot; ++slot)
    rifleLoaded =
        rifleLoaded || (slot != motor->EquippedSlot && loaded(inventory->GunInSlot(slot)));
  // A player fights with the gun the controls offer: the rifle once its button shows, and the
  // pistol while the rifle has nothing left.
  const bool holdingRifle = motor->EquippedSlot >= kFirstRifleSlot && loaded(gun);
  if (!holdingRifle && rifleLoaded && Active(gsm->Rifle) && finger_.Tap(gsm->Rifle.get())) {
    nextSwitchAt_ = now + kActionSpacing;
    return;
  }
  if (loaded(gun)) return;
  // Out of bullets, or holding the blade: a gun that has some, the pistol first; the blade when
  // none has.
  const bool tapped =
      (motor->EquippedSlot != kPistolSlot && loaded(inventory->GunInSlot(kPistolSlot)) &&
       finger_.Tap(gsm->Revolver.get())) ||
      (rifleLoaded && finger_.Tap(gsm->Rifle.get())) || (gun && finger_.Tap(gsm->Melee.get()));
  if (!tapped) return;
  nextSwitchAt_ = now + kActionSpacing;
}

std::optional<Vec3> LevelPilot::NeededPickup(SceneObject& player) {
  const double now = engine_.time().time;
  if (now < nextPickupScan_) return pickup_;
  nextPickupScan_ = now + kPickupScanSeconds;
  pickup_.reset();
  const Vec3 feet = player.transform.position();
  HealthComponent* health = HealthOf(&player);
  const bool hurt = health && health->Health < health->MaxHealth;
  Gun* gun = GunInHands(player);
  // With the blade in hand (the guns ran dry) every bullet lying about is wanted.
  const bool short_ = !gun || gun->BulletInventory < 2 * gun->MagazineSize;
  float best = settings_.pickupReach;
  for (RewardPickup* pickup : engine_.FindComponentsOf<RewardPickup>()) {
    if (dynamic_cast<RewardsHealth*>(pickup) && !hurt) continue;
    if (dynamic_cast<RewardsBullets*>(pickup) && !short_) continue;
    // Short of bullets, cash lying about waits: the station or a bullet pickup comes first.
    if (dynamic_cast<RewardsMoney*>(pickup) && short_) continue;
    const Vec3 at = pickup->object().transform.position();
    // One lying well below the feet fell where a player cannot follow (the station's track pit).
    if (at.y < feet.y - kPickupDrop) continue;
    const float distance = GroundDistance(at, feet);
    if (distance < best) {
      best = distance;
      pickup_ = at;
    }
  }
  // Short of bullets with none lying about: the ammunition station fills the gun while it is
  // stood in.
  if (gun && short_ && !pickup_) {
    best = settings_.stationReach;
    for (ammoFill* station : engine_.FindComponentsOf<ammoFill>()) {
      if (!station->isActiveAndEnabled()) continue;
      const Vec3 at = station->object().transform.position();
      const float distance = GroundDistance(at, feet);
      if (distance < best) {
        best = distance;
        pickup_ = at;
      }
    }
  }
  return pickup_;
}

// Standing in an ammunition station with the gun not yet full: ground worth holding, for the
// station fills only while it is stood in.
bool LevelPilot::FillingAtAStation(SceneObject& player, const Gun* gun) const {
  if (!gun || gun->BulletInventory >= kFullStation) return false;
  const Vec3 feet = player.transform.position();
  for (ammoFill* station : engine_.FindComponentsOf<ammoFill>()) {
    if (!station->isActiveAndEnabled()) continue;
    const Vec3 at = station->object().transform.position();
    if (GroundDistance(at, feet) < kInStation) return true;
  }
  return false;
}

// Where the level's arrow points, while it is shown and points at something there; none once the
// bot has stood there a while and the arrow has not moved on (what it waits for is elsewhere).
std::optional<Vec3> LevelPilot::ArrowGoal(SceneObject& player) {
  PointArrow* arrow = PointArrow::instance;
  if (!arrow || !arrow->isActiveAndEnabled() || !Active(arrow->ArrowCanvas)) return std::nullopt;
  const SceneObject* target = arrow->Destination.get();
  if (!target || !target->activeInHierarchy()) return std::nullopt;
  const double now = engine_.time().time;
  if (target != arrowTarget_) {
    arrowTarget_ = target;
    arrowReachedAt_ = -1;
  }
  const Vec3 at = target->transform.position();
  const Vec3 feet = player.transform.position();
  if (GroundDistance(at, feet) < kAtArrowTarget && arrowReachedAt_ < 0) arrowReachedAt_ = now;
  if (arrowReachedAt_ >= 0 && now - arrowReachedAt_ > kHeldSeconds) return std::nullopt;
  return at;
}

// A zone still to hold, the nearest first: a zone switches itself off once it has paid out.
std::optional<Vec3> LevelPilot::ZoneToHold(SceneObject& player) {
  std::optional<Vec3> best;
  float nearest = 0;
  const Vec3 feet = player.transform.position();
  for (MissionProgression* zone : engine_.FindComponentsOf<MissionProgression>()) {
    if (!zone->enabled()) continue;
    const Vec3 at = zone->object().transform.position();
    const float distance = GroundDistance(at, feet);
    if (!best || distance < nearest) {
      best = at;
      nearest = distance;
    }
  }
  return best;
}

// Where to walk: a pickup it needs close by, else the chain's current checkpoint, shown or not
// yet (a gate on the way shows it). Standing on a checkpoint that does not move the chain on, it
// is waiting for a zone to be held: the bot goes and holds it.
std::optional<Vec3> LevelPilot::Goal(SceneObject& player) {
  CheckpointManager* chain = CheckpointManager::instance;
  const double now = engine_.time().time;
  if (!chain || chain->currentCheckpoint < 0 ||
      static_cast<size_t>(chain->currentCheckpoint) >= chain->checkpoints.size()) {
    // Past the last checkpoint with the level still on, what is left is to clear it: after a
    // while with nothing in sight, the bot goes after the nearest foe it knows of, as a player
    // goes looking for the last of them.
    if (std::optional<Vec3> pickup = NeededPickup(player)) return pickup;
    if (now - foeSeenAt_ > kHuntAfterSeconds)
      if (std::optional<FoeInSight> quarry = NearestFoe(player, kAnywhere))
        return quarry->foe->transform.position();
    return std::nullopt;
  }
  const Ref<SceneObject>& checkpoint =
      chain->checkpoints[static_cast<size_t>(chain->currentCheckpoint)];
  if (chain->currentCheckpoint != waitingCheckpoint_) {
    waitingCheckpoint_ = chain->currentCheckpoint;
    waitingSince_ = -1;
    closest_ = kAnywhere;
    closerAt_ = now;
  }
  if (std::optional<Vec3> pickup = NeededPickup(player)) {
    closerAt_ = now;  // going for a pickup is not being held up
    return pickup;
  }
  // The arrow may point somewhere before the next checkpoint: a gun to collect, bullets to take,
  // a door to wait at. A player goes there first.
  if (std::optional<Vec3> arrow = ArrowGoal(player); arrow && arrowTarget_ != checkpoint.get())
    return arrow;
  if (!checkpoint) return std::nullopt;
  const Vec3 at = checkpoint->transform.position();
  const Vec3 feet = player.transform.position();
  const float toCheckpoint = GroundDistance(at, feet);
  if (toCheckpoint < kOnCheckpoint) {
    if (waitingSince_ < 0) waitingSince_ = now;
  }
  // Held short of the checkpoint (a gate that opens only once a wave is down) with nothing in
  // sight to shoot: as good as standing on it and waiting.
  if (toCheckpoint < closest_ - kCloser) {
    closest_ = toCheckpoint;
    closerAt_ = now;
  }
  if (waitingSince_ < 0 && now - closerAt_ > kHeldSeconds && now - foeSeenAt_ > kHeldSeconds)
    waitingSince_ = now;
  if (waitingSince_ >= 0 && now - waitingSince_ > kChainWaitSeconds)
    if (std::optional<Vec3> zone = ZoneToHold(player)) return zone;
  // Nothing to hold, and the chain still does not move: it waits on kills (a gate that opens
  // once a wave is down, a switch that counts the dead). The zombies it waits for may stand
  // idle out of sight, so the bot goes to the nearest one it knows of; with none left, it
  // tries the next checkpoint on, where the rest of the fight may be.
  if (waitingSince_ >= 0 && now - waitingSince_ > kHuntAfterSeconds) {
    if (std::optional<FoeInSight> quarry = NearestFoe(player, kAnywhere))
      return quarry->foe->transform.position();
    const size_t next = static_cast<size_t>(chain->currentCheckpoint) + 1;
    if (next < chain->checkpoints.size() && chain->checkpoints[next])
      return chain->checkpoints[next]->transform.position();
  }
  return at;
}

void LevelPilot::Observe() {
  if (outcome_) return;
  Count(Player());
  Trace(Player());
  AnswerScreens();
}

// Positions are given in the level's own frame, as its scene file places things.
void LevelPilot::Trace(SceneObject* player) {
  const double now = engine_.time().time;
  if (!settings_.trace || now < nextTraceAt_) return;
  nextTraceAt_ = now + 1;
  std::ostream& out = *settings_.trace;
  const Vec3 origin =
      LevelManager::instance ? LevelManager::instance->transform().position() : Vec3(0.0f);
  auto place = [&](Vec3 at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", at.x - origin.x, at.y - origin.y,
                  at.z - origin.z);
    return std::string(text);
  };
  char line[64];
  std::snprintf(line, sizeof line, "%7.1f s ", now);
  out << line;
  if (!player) {
    out << "no player\n";
    return;
  }
  out << "at " << place(player->transform.position());
  if (HealthComponent* health = HealthOf(player))
    out << " health " << static_cast<int>(health->Health) << "/"
        << static_cast<int>(health->MaxHealth);
  if (const Gun* gun = GunInHands(*player))
    out << " ammo " << gun->LoadedBullets << "+" << gun->BulletInventory;
  else
    out << " blade";
  if (CheckpointManager* chain = CheckpointManager::instance)
    out << " checkpoint " << chain->currentCheckpoint << "/" << chain->checkpoints.size();
  out << " foes " << FoesWithin(*player, kAnywhere) << " (" << FoesWithin(*player, kHordeReach)
      << " within " << kHordeReach << " m)";
  if (std::optional<FoeInSight> near = NearestFoe(*player, kAnywhere))
    out << " nearest " << place(near->foe->transform.position());
  if (target_) out << " aiming";
  if (goal_) out << " goal " << place(*goal_);
  out << '\n';
}

void LevelPilot::Count(SceneObject* player) {
  const double now = engine_.time().time;
  tally_.gameSeconds = now;
  tally_.cashEarned = Prefs::GetInt(keys::Cash) - startCash_;
  tally_.goldEarned = Prefs::GetInt(keys::Gold) - startGold_;
  tally_.kills = CharacterHealth::totalKilledEnemies - startKills_;
  if (CheckpointManager* chain = CheckpointManager::instance) {
    tally_.checkpoints = static_cast<int>(chain->checkpoints.size());
    tally_.checkpointsReached = std::min(chain->currentCheckpoint, tally_.checkpoints);
  }
  if (player != lastPlayer_) {
    // A new body (a respawn with a companion) comes with health of its own: nothing was lost.
    lastPlayer_ = player;
    lastHealth_ = -1;
    wasDead_ = false;
  }
  if (HealthComponent* health = HealthOf(player)) {
    tally_.maxHealth = std::max(tally_.maxHealth, health->MaxHealth);
    if (lastHealth_ >= 0 && health->Health < lastHealth_)
      tally_.damageTaken += lastHealth_ - health->Health;
    lastHealth_ = health->Health;
    if (health->IsDead() && !wasDead_) ++tally_.deaths;
    wasDead_ = health->IsDead();
  }
  shots_.Observe(player ? GunInHands(*player) : nullptr);
  tally_.shotsFired = shots_.shots();
  tally_.headShots = shots_.headShots();
  // Stuck: walking, yet hardly moved for a while.
  if (player) {
    const Vec3 feet = player->transform.position();
    if (now - checkAt_ >= kStuckSeconds) {
      if (walking_ && GroundDistance(feet, checkFeet_) < kStuckMetres) route_.Stuck(now);
      checkFeet_ = feet;
      checkAt_ = now;
    }
  }
}

}  // namespace outbreak
