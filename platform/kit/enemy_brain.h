#pragma once
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/kit/hit.h"

namespace outbreak {

class Animator;
class CharacterMotor;
class Melee;
class NavMeshAgent;

// An enemy's decisions, moving it through the NavMeshAgent on its object and fighting with the
// Melee weapon its motor holds in the right hand:
// - it sees the player (the object tagged "Player") within SightDistance when no scenery stands
//   between its eyes and the player's chest, and chases it, running at RunFactor times Speed when
//   CanRun. It looks every kLookSeconds, each brain at its own moment of that interval, so that
//   the rays of a horde spread over the frames;
// - within its weapon's Reach it stops, faces the player and strikes at the weapon's Rate;
// - when it loses sight of the player it walks to where it saw it last, and once within
//   InvestigationCheckDistance of that point it searches, walking SearchLegs times to a random
//   point within SearchWalkDistance of it, then stands idle; one that Hunts is never idle long:
//   it goes to where the player is, seen or not, as a horde that has the player's scent;
// - a hit that it did not see coming sends it to investigate where it came from;
// - it stops where it is when its motor is no longer alive, and takes up again from idle when
//   the motor lives again.
// Its animator gets the triggers "Attack" for every blow, "Hit" for every hit taken and "Death".
// Every change of mind is written to the log ("EnemyBrain /Arena/Zombie: chasing").
class EnemyBrain : public Component {
 public:
  enum class State { Idle, Chasing, Attacking, Investigating, Searching, Dead };

  static constexpr float kRunFactor = 1.5f;
  static constexpr int kSearchLegs = 3;
  // A moving player is followed once it has gone this far from where the path leads.
  static constexpr float kRepathDistance = 0.5f;
  static constexpr float kEyeHeight = 1.6f;    // above its feet
  static constexpr float kChestHeight = 1.2f;  // of the player, above the feet
  // An attack goes on until the player is this much farther than the weapon's reach.
  static constexpr float kReachSlack = 1.25f;
  static constexpr float kLookSeconds = 0.2f;
  static constexpr int kLookTurns = 8;

  float SightDistance = 30;
  float InvestigationCheckDistance = 10;  // how close it must get to a noise to call it checked
  float SearchWalkDistance = 10;          // how far it wanders while searching
  float Speed = 2;
  bool CanRun = false;
  bool Hunts = false;

  State state() const { return state_; }
  static const char* NameOf(State state);

  // The message "OnHit".
  void OnHit(const Hit& hit);

  void OnStart() override;
  void OnFrame() override;

  static void ResetClassState();
  static void Describe(Reflect<EnemyBrain>& r);

 private:
  // How long it goes without looking for a player again once it found none.
  static constexpr double kLookAgainSeconds = 0.5;
  static int nextTurn_;  // the moment of the look interval the next brain to start takes

  SceneObject* Player();
  bool Sees(const SceneObject& player) const;
  Melee* Weapon(const CharacterMotor& motor) const;
  void Become(State next);
  void GoTo(NavMeshAgent* agent, Vec3 point, float speed);
  void Hold(NavMeshAgent* agent);
  void Attack(NavMeshAgent* agent, Melee& weapon, const SceneObject& player, float seconds);
  void Chase(NavMeshAgent* agent, const SceneObject& player);
  // Goes on with investigating or searching while the player is out of sight.
  void KeepLooking(NavMeshAgent* agent, const SceneObject* player);
  void Investigate(NavMeshAgent* agent, Vec3 point);
  void NextSearchLeg(NavMeshAgent* agent);
  void Trigger(const std::string& trigger) const;

  State state_ = State::Idle;
  Ref<SceneObject> player_;
  double lookAgain_ = 0;  // game time
  float lookWait_ = 0;    // seconds until it looks for the player again
  bool sees_ = false;     // what it saw when it last looked
  Vec3 lastSeen_{0.0f};
  Vec3 lead_{0.0f};     // the point being investigated, and the middle of the search around it
  Vec3 heading_{0.0f};  // where the agent was last sent
  bool hasHeading_ = false;
  int legsLeft_ = 0;
  bool stoppedAgent_ = false;  // the agent was switched off at death, to be switched on again
};

}  // namespace outbreak
