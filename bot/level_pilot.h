#pragma once
// The bot's hands and eyes in one running level. Before each frame it reads the scene and sets
// the touch controls and taps the buttons a player would; after each frame it counts what the
// frame did and tells whether the level is over.
//
// Its order of concerns: a result or failure screen first (revive while it may, else it is
// over), then an open dialog (its button), then the first level's tutorial (the button its hint
// points at), then the fight (the nearest foe its camera shows, or one at its elbow or that
// struck it: swing the camera onto its head at a thumb's pace, fire once the sights are on it,
// reload, the rifle once its button shows, the pistol or the blade when that runs dry, a grenade
// at a crowd with the throw's way clear, a health pack when low, step back from a foe at arm's
// length or out of a horde closing in, away from the crowd and into open ground, through a gap
// the hero's body fits, unless it holds a zone or fills at a station), then the way (a
// pickup it needs close by, else where the level's arrow points, else the current checkpoint of
// the chain, or the zone the chain waits for, over the navigation mesh; held up with nothing to
// hold, the nearest foe, else the next checkpoint; past the last checkpoint, the last foes),
// never over an edge into a drop. With nothing in view and nowhere to go it looks about.
#include <iosfwd>
#include <optional>

#include "bot/finger.h"
#include "bot/level_result.h"
#include "bot/route.h"
#include "bot/shot_tally.h"
#include "platform/engine/math.h"

namespace outbreak {

class GameInput;
class GameSession;

class Engine;
class Gun;
class SceneObject;
class ThirdPersonInput;

struct PilotSettings {
  int maxRespawns = 3;      // free revives the bot takes before it lets a level fail
  float healBelow = 0.45f;  // share of the maximum health under which it uses a health pack
  float sightRange = 40;    // metres within which it fights what it sees
  float tooClose = 2.5f;    // a foe nearer than this is stepped away from while shooting
  float standGround = 10;   // a foe nearer than this is shot at standing; a farther one walking
  float pickupReach = 12;   // metres it leaves the way for a pickup it needs
  float stationReach = 60;  // metres it goes for an ammunition station when short of bullets
  int grenadeCrowd = 3;     // foes within grenadeReach worth a grenade
  float grenadeReach = 12;
  float grenadeSafe = 5;  // no grenade at a foe nearer than this: the blast would reach back
  // A player's thumb, not a machine's: the camera swings at most this fast, a foe newly in the
  // sights is shot only after a moment, and only once the sights are on it.
  float turnDegreesPerSecond = 270;
  double reactionSeconds = 0.3;
  float aimToleranceDegrees = 3;
  // It sees what the camera shows, feels what is at its elbow or strikes it, and looks about
  // while it stands with nothing in view.
  float viewHalfAngleDegrees = 55;
  float feelRadius = 2;
  double feltSeconds = 2;  // how long a blow from out of view draws its eyes
  float lookAboutDegreesPerSecond = 90;
  std::ostream* trace = nullptr;  // a line each game second of what it sees, when set
};

class LevelPilot {
 public:
  // Plays through the session's hands: taps on reachable buttons, a thumb on the shown stick and
  // touch pad. Watches the kit's hits while it lives.
  LevelPilot(GameSession& session, PilotSettings settings = {});
  ~LevelPilot();
  LevelPilot(const LevelPilot&) = delete;
  LevelPilot& operator=(const LevelPilot&) = delete;

  void Act();
  void Observe();

  // Set once the level has ended one way or the other (success waits for the payment stage).
  std::optional<LevelOutcome> outcome() const { return outcome_; }
  // The game time at which the result first showed.
  double finishedAt() const { return finishedAt_; }
  // The counts so far; cash, gold and kills from the level's start.
  const LevelResult& tally() const { return tally_; }
  // For whoever watches: the way it means to go, and the foe it is aiming at (null: none).
  const Route& route() const { return route_; }
  const SceneObject* target() const { return target_; }

 private:
  SceneObject* Player() const;
  bool AnswerScreens();
  void Fight(SceneObject& player, ThirdPersonInput& input, Gun* gun, Vec3* walk, bool* aiming);
  void LookAfterHealth(SceneObject& player);
  void FollowTutorial();
  void ThrowGrenadeAtACrowd(SceneObject& player, float nearest);
  Vec3 Evade(const SceneObject& player, Vec3 away, Vec3 onward) const;
  Vec3 KeepOffEdges(Vec3 feet, Vec3 walk) const;
  void ManageWeapons(SceneObject& player, Gun* gun, bool foeInSight);
  std::optional<Vec3> Goal(SceneObject& player);
  std::optional<Vec3> NeededPickup(SceneObject& player);
  std::optional<Vec3> ZoneToHold(SceneObject& player);
  std::optional<Vec3> ArrowGoal(SceneObject& player);
  bool FillingAtAStation(SceneObject& player, const Gun* gun) const;
  void Press(const char* button, bool held);
  float Turn(ThirdPersonInput& input, float yaw, float pitch);
  void Count(SceneObject* player);
  void Trace(SceneObject* player);

  // The stick and the camera through the touch controls.
  void Steer(float horizontal, float vertical);
  void TurnBy(float yaw, float pitch);

  Engine& engine_;
  GameInput& hands_;
  Finger finger_;
  size_t hitWatch_ = 0;
  PilotSettings settings_;
  Route route_;
  std::optional<LevelOutcome> outcome_;
  double finishedAt_ = -1;
  double shownAtReal_ = 0;
  LevelResult tally_;
  int startCash_ = 0, startGold_ = 0, startKills_ = 0;

  // What the last frame left, to count differences against.
  const SceneObject* lastPlayer_ = nullptr;
  ShotTally shots_;
  float lastHealth_ = -1;
  bool wasDead_ = false;
  bool reloadHeld_ = false;

  // Being stuck: where the bot stood when it last checked, and when.
  Vec3 checkFeet_{0.0f};
  double checkAt_ = 0;
  bool walking_ = false;

  int waitingCheckpoint_ = -1;
  double waitingSince_ = -1;              // since when it has stood on the current checkpoint
  float closest_ = 1e6f;                  // the nearest it has come to the current checkpoint
  double closerAt_ = 0;                   // when it last came nearer
  double foeSeenAt_ = 0;                  // when it last had a foe in its sights
  const SceneObject* target_ = nullptr;   // the foe it is aiming at
  const SceneObject* striker_ = nullptr;  // the last foe that struck it
  double struckAt_ = -1e9;
  double targetSince_ = 0;  // since when

  const SceneObject* arrowTarget_ = nullptr;  // where the arrow pointed when last looked at
  double arrowReachedAt_ = -1;                // since when it has stood there

  double nextPickupScan_ = 0;
  std::optional<Vec3> pickup_;
  double nextHealAt_ = 0;
  double nextGrenadeAt_ = 0;
  double nextSwitchAt_ = 0;
  double dialogSince_ = -1;    // since when the open dialog has been up
  double hintSince_ = -1;      // since when the tutorial's hint has been up
  bool swingForHint_ = false;  // the attack hint is read: the fire button is held for a frame
  double nextTraceAt_ = 0;
  std::optional<Vec3> goal_;  // where it last walked for
};

}  // namespace outbreak
