/*
 * Drives a zombie's brain against a player on walkable ground and checks the states it passes
 * through, where it walks and the hits it lands. Each test builds its scenery and characters first
 * and then calls Open(), since switching the level on is what builds the navigation. Simulated
 * time then advances through RunUntil, RunFor or Frames, and the outcome is read from the player's
 * HitRecorder, the brain's state, the animator's last trigger and positions. The gap test swaps
 * the single floor for two platforms and itself carries the agent across the link.
 */
#include <ostream>
#include <string>
#include <vector>

#include "platform/kit/actor.h"
#include "platform/kit/animator.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/enemy_brain.h"
#include "platform/kit/health_component.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/off_mesh_link.h"
#include "tests/platform/kit/combat_fixture.h"

namespace outbreak {
namespace {

using State = EnemyBrain::State;

// A 40 m floor with a player standing at (0, 0, -4).
class BrainTest : public CombatFixture {
 protected:
  BrainTest() {
    Floor(Vec3(0), Vec3(40, 0.5f, 40));
    player.tag = "Player";
  }
  // Built without zones, so a blow lands on the character object itself and playerHits sees it
  // directly. These members are initialised before the constructor body runs, which is why the
  // body can already set the tag.
  SceneObject& player = Character("Player", Vec3(0, 0, -4), 0, false);
  HitRecorder& playerHits = Hits(player);
  HealthComponent& playerHealth = *player.GetComponent<HealthComponent>();

  // The states a brain goes through until `done` holds, each once in order.
  template <class Fn>
  std::vector<State> StatesUntil(const EnemyBrain& brain, Fn&& done, double seconds) {
    // Begins with the state held at the call and appends on a change, so Chasing, Chasing,
    // Investigating gives two entries. A state entered again later would be listed again.
    std::vector<State> states{brain.state()};
    RunUntil(
        [&] {
          // Recorded before done() is asked, so the state that ends the wait is in the list too.
          // After a timeout the list simply lacks that last state, and the caller's comparison
          // fails.
          if (brain.state() != states.back()) states.push_back(brain.state());
          return done();
        },
        seconds);
    return states;
  }
};

TEST_F(BrainTest, SeesThePlayerClosesInAndStrikesWithItsWeaponsDamageAtItsRate) {
  EnemyBrain& zombie = Zombie("Zombie", Vec3(0, 0, 8));
  Open();
  // The two start 12 m apart; at 2 m/s the zombie needs about 6 s, so 15 s leaves ample room.
  // Stopping at the first blow also makes hits[0] valid below.
  ASSERT_TRUE(RunUntil([&] { return !playerHits.hits.empty(); }, 15));
  const SceneObject& z = zombie.object();
  EXPECT_EQ(zombie.state(), State::Attacking);
  EXPECT_LE(FlatDistance(z.transform.position(), player.transform.position()), 1.2f);
  const Hit& blow = playerHits.hits[0];
  EXPECT_FLOAT_EQ(blow.Damage, 10);
  EXPECT_EQ(blow.Type, HitType::Fist);
  EXPECT_EQ(blow.Attacker.get(), z.GetComponent<Actor>());
  EXPECT_EQ(blow.Target.get(), &player);
  EXPECT_FLOAT_EQ(playerHealth.Health, 90);
  EXPECT_EQ(z.GetComponent<Animator>()->lastTrigger(), "Attack");
  EXPECT_TRUE(Logged("EnemyBrain /Zombie: chasing"));
  EXPECT_TRUE(Logged("EnemyBrain /Zombie: attacking"));
  // At one blow a second, 2.5 s adds the blows due at about 1 s and 2 s to the first one. The
  // spare half second keeps the count clear of a frame's difference in timing.
  RunFor(2.5);
  EXPECT_EQ(playerHits.hits.size(), 3u) << "one blow a second";
}

struct SightCase {
  const char* label;
  Vec3 zombie;
  bool wallBetween;
  bool playerDead;
  bool chases;
};

void PrintTo(const SightCase& c, std::ostream* os) {
  *os << c.label;
}

class SightTest : public BrainTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SightTest, ChasesOnlyAPlayerInSight) {
  const SightCase& c = GetParam();
  // Stands across the straight line from the player at z = -4 to the zombie at z = 8.
  if (c.wallBetween) Wall(Vec3(0, 0, 1), Vec3(6, 3, 0.5f));
  if (c.playerDead) player.GetComponent<CharacterMotor>()->Die();
  EnemyBrain& zombie = Zombie("Zombie", c.zombie);
  Open();
  const Vec3 start = zombie.transform().position();
  RunFor(2);
  EXPECT_EQ(zombie.state(), c.chases ? State::Chasing : State::Idle);
  // A chasing zombie can cover up to 4 m in the 2 s, so 1 m separates walking from standing still.
  EXPECT_EQ(FlatDistance(zombie.transform().position(), start) > 1, c.chases);
}

// With the player at z = -4, the zombie at z = 12 is 16 m away and inside its 20 m sight, while at
// z = 17 it is 21 m away and just outside.
INSTANTIATE_TEST_SUITE_P(
    Sight, SightTest,
    ::testing::Values(SightCase{"in the open, within sight", {0, 0, 12}, false, false, true},
                      SightCase{"behind a wall", {0, 0, 8}, true, false, false},
                      SightCase{"farther than it sees", {0, 0, 17}, false, false, false},
                      SightCase{"a dead player", {0, 0, 8}, false, true, false}));

TEST_F(BrainTest, LosingSightItChecksWhereItSawThePlayerThenSearchesThenIdles) {
  EnemyBrain& zombie = Zombie("Zombie", Vec3(0, 0, 10));
  Open();
  ASSERT_TRUE(RunUntil([&] { return zombie.state() == State::Chasing; }, 1));
  Frames(30);
  // A copy, because the player is moved on the next line and the search must centre on the old
  // place.
  const Vec3 seen = player.transform.position();
  player.transform.localPosition = Vec3(0, -50, 0);  // gone from sight
  const auto states = StatesUntil(
      zombie, [&] { return zombie.state() == State::Idle; }, 40);
  EXPECT_EQ(states, (std::vector<State>{State::Chasing, State::Investigating, State::Searching,
                                        State::Idle}));
  EXPECT_LE(FlatDistance(zombie.transform().position(), seen), 1 + 3 + 0.5f)
      << "searching within its search distance of where it saw the player";
}

TEST_F(BrainTest, AHitFromOutOfSightSendsItToWhereTheShotCameFrom) {
  EnemyBrain& zombie = Zombie("Zombie", Vec3(0, 0, 10));
  zombie.SightDistance = 0;  // blind: it can only learn of the player by being hit
  Open();
  Frames(5);
  ASSERT_EQ(zombie.state(), State::Idle);
  Hit shot;
  shot.Damage = 5;
  shot.Attacker = player.GetComponent<Actor>();
  shot.Target = Ref<SceneObject>(&Zone(zombie.object(), "Body"));
  // Sent to the zone and not to the character, so the brain hears of it through the zone's handing
  // on. The state is checked with no frame in between: the reaction must happen within this call.
  Zone(zombie.object(), "Body").Send("OnHit", shot);
  EXPECT_EQ(zombie.state(), State::Investigating);
  EXPECT_EQ(zombie.object().GetComponent<Animator>()->lastTrigger(), "Hit");
  RunFor(3);
  EXPECT_LT(zombie.transform().position().z, 6) << "on its way to the shooter";
}

TEST_F(BrainTest, AHunterBehindAWallComesRoundToThePlayerItCannotSee) {
  Wall(Vec3(0, 0, 1), Vec3(6, 3, 0.5f));
  EnemyBrain& hunter = Zombie("Hunter", Vec3(0, 0, 8));
  hunter.Hunts = true;
  // About 17 m from the player, so within its sight distance; the wall, crossed at roughly x =
  // 1.9, is what hides the player. Hunts is therefore the setting that tells the two zombies
  // apart.
  EnemyBrain& waiter = Zombie("Waiter", Vec3(6, 0, 12));
  Open();
  RunFor(0.5);
  EXPECT_EQ(hunter.state(), State::Investigating) << "out of sight, it still goes for the player";
  EXPECT_EQ(waiter.state(), State::Idle) << "one that does not hunt waits to see the player";
  ASSERT_TRUE(RunUntil([&] { return !playerHits.hits.empty(); }, 20))
      << "round the wall and at the player's throat";
  EXPECT_EQ(playerHits.hits[0].Attacker.get(), hunter.object().GetComponent<Actor>());
}

TEST_F(BrainTest, ADeadZombieStopsAndTakesUpAgainWhenItLives) {
  EnemyBrain& zombie = Zombie("Zombie", Vec3(0, 0, 12));
  Open();
  ASSERT_TRUE(RunUntil([&] { return zombie.state() == State::Chasing; }, 1));
  Frames(30);
  auto& motor = *zombie.object().GetComponent<CharacterMotor>();
  motor.Die();
  // Gives the brain a frame to take in the death before the resting place is noted; after that the
  // position must stay exactly equal.
  Frames(1);
  const Vec3 fell = zombie.transform().position();
  // At 2 m/s, 8 s covers 16 m, the whole starting distance, so a zombie that kept walking would
  // have reached the player and struck by now.
  RunFor(8);
  EXPECT_EQ(zombie.state(), State::Dead);
  EXPECT_EQ(zombie.transform().position(), fell);
  EXPECT_TRUE(playerHits.hits.empty());
  EXPECT_EQ(zombie.object().GetComponent<Animator>()->lastTrigger(), "Death");
  EXPECT_FALSE(zombie.object().GetComponent<NavMeshAgent>()->enabled()) << "out of the crowd";

  motor.Resurrect();
  ASSERT_TRUE(RunUntil([&] { return !playerHits.hits.empty(); }, 15));
  EXPECT_TRUE(zombie.object().GetComponent<NavMeshAgent>()->enabled());
}

// A zombie on a platform 2 m across a gap from the player's, with a link over the gap that game
// code carries it across, as a level's traversal does: it stands the agent on itself, puts it on
// the far side and completes the link.
class GapBrainTest : public CombatFixture {
 protected:
  GapBrainTest() {
    // The platforms span z = 2 to 14 and z = -10 to 0, so the link's ends lie on the two facing
    // edges. The link is a child of the level and is switched on together with the floors.
    Floor(Vec3(0, 0, 8), Vec3(10, 0.5f, 12));
    Floor(Vec3(0, 0, -5), Vec3(10, 0.5f, 10));
    auto& link = engine.CreateObject("Jump", &level).AddComponent<OffMeshLink>();
    link.startPoint = Vec3(0, 0, 2);
    link.endPoint = Vec3(0, 0, 0);
    player.tag = "Player";
  }
  SceneObject& player = Character("Player", Vec3(0, 0, -4), 0, false);
};

TEST_F(GapBrainTest, CarriedOverTheLinkItWalksOnFromWhereItLandedToAPlayerStandingStill) {
  EnemyBrain& zombie = Zombie("Zombie", Vec3(0, 0, 8));
  auto& agent = *zombie.object().GetComponent<NavMeshAgent>();
  // Leaves the crossing to the loop below instead of the agent.
  agent.autoTraverseOffMeshLink = false;
  Open();
  bool carried = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (agent.isOnOffMeshLink()) {
          // Aims the agent at its own place before the move, so the old route to the player is
          // gone. After landing, the brain has to set a new destination even though the player has
          // not moved.
          agent.SetDestination(agent.transform().position());
          agent.transform().SetPosition(agent.currentOffMeshLinkData().endPos);
          agent.CompleteOffMeshLink();
          carried = true;
        }
        return carried;
      },
      10));
  EXPECT_EQ(zombie.state(), State::Chasing);
  // From the landing at z = 0 to the player at z = -4 is 4 m, about 2 s of walking, so 5 s is
  // enough unless the zombie stays put.
  EXPECT_TRUE(RunUntil([&] { return !Hits(player).hits.empty(); }, 5))
      << "it stood where it landed, at z = " << agent.transform().position().z;
}

}  // namespace
}  // namespace outbreak
