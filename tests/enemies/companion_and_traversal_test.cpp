/*
 * Checks how a zombie slides over a gap in the navigation mesh and when a companion spawner raises
 * its flag on the coordinator. The traversal half sets an agent walking, waits until it stands on
 * the link, then starts the slide and samples it midway and after landing. The spawner half moves
 * a box in and out of a trigger zone and reads the flag, which stays set until a test clears it.
 */
#include "enemies/spawn_companion.h"
#include "enemies/zombie_off_mesh_behaviour.h"
#include "levelplay/game_state_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "tests/platform/nav/nav_fixture.h"

namespace outbreak {
namespace {

using nav_testing::NavFixture;

// Two platforms with a 2 m gap between x = -1 and x = 1 and a link across it; a zombie walking
// from the west one to the east one with the slide in charge of its links.
class TraversalTest : public NavFixture {
 protected:
  TraversalTest() {
    // Each floor is 9 wide about x = -5.5 or 5.5, so the inner edges lie at -5.5 + 4.5 = -1 and
    // 5.5 - 4.5 = 1, where the link's ends are.
    Floor(Vec3(-5.5f, 0, 0), 9, 10);
    Floor(Vec3(5.5f, 0, 0), 9, 10);
    Link(Vec3(-1, 0, 0), Vec3(1, 0, 0));
    level.SetActive(true);
    agent = &Agent(Vec3(-6, 0, 0));
    slide = &agent->object().AddComponent<ZombieOffMeshBehaviour>();
    slide->_Agent = Ref<NavMeshAgent>(agent);
    // With automatic traversal off the agent waits on the link until the slide moves it; otherwise
    // it would cross by itself.
    agent->autoTraverseOffMeshLink = false;
    Frames(1);
    agent->SetDestination(Vec3(6, 0, 0));
  }
  NavMeshAgent* agent = nullptr;
  ZombieOffMeshBehaviour* slide = nullptr;
};

TEST_F(TraversalTest, TheSlideCrossesTheLinkInItsLengthOverTheAgentsSpeed) {
  ASSERT_TRUE(RunUntil([&] { return agent->isOnOffMeshLink(); }, 10));
  const OffMeshLinkData link = agent->currentOffMeshLinkData();
  // Measured from where the agent stands rather than from the link's start, since that is the
  // stretch it will slide. At a speed of 2, for example, 2 m take one second.
  const float seconds = glm::length(link.endPos - agent->transform().position()) / agent->speed;
  slide->start();
  // The slide holds the agent's turning while it crosses and gives it back on landing.
  EXPECT_FALSE(agent->updateRotation);
  RunFor(seconds * 0.5);
  EXPECT_TRUE(agent->isOnOffMeshLink());
  const float x = agent->transform().position().x;
  EXPECT_GT(x, -1.0f);
  EXPECT_LT(x, 1.0f);
  // The extra 0.05 seconds leave room for the slide to finish on a whole frame.
  RunFor(seconds * 0.5 + 0.05);
  EXPECT_FALSE(agent->isOnOffMeshLink());
  EXPECT_TRUE(agent->updateRotation);
  // It stands where it landed: the slide kept its destination on itself, for its brain to renew.
  EXPECT_LT(FlatDistance(agent->transform().position(), link.endPos), 0.1f);
}

TEST_F(TraversalTest, AStandingAgentLandsAtOnce) {
  ASSERT_TRUE(RunUntil([&] { return agent->isOnOffMeshLink(); }, 10));
  const Vec3 end = agent->currentOffMeshLinkData().endPos;
  // Length over speed would divide by zero here, so start() must land the agent itself; no frame
  // runs before the checks.
  agent->speed = 0;
  slide->start();
  EXPECT_FALSE(agent->isOnOffMeshLink());
  EXPECT_LT(FlatDistance(agent->transform().position(), end), 0.01f);
}

TEST_F(TraversalTest, OffTheLinkItOnlyTakesOverTheCrossings) {
  // Switched back on first, so that the change made by start() can be seen. The agent has barely
  // left its starting point and is not on the link.
  agent->autoTraverseOffMeshLink = true;
  slide->start();
  EXPECT_FALSE(agent->autoTraverseOffMeshLink);
  EXPECT_TRUE(agent->updateRotation);
}

// The coordinator marks every companion spawn in InstenceSpawnCompanion.
class SpawnCompanionTest : public LaunchFixture {
 protected:
  SpawnCompanionTest() {
    engine.SetPhysics(&physics);
    gsm = &engine.CreateObject("GameStateManager").AddComponent<GameStateManager>();
  }
  SpawnCompanion& Spawner(SpawnComapion mode) {
    SceneObject& o = engine.CreateObject("Companion Trigger");
    auto& zone = o.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = Vec3(2, 2, 2);
    auto& spawner = o.AddComponent<SpawnCompanion>();
    // Set before the first frame, so the spawner starts in the wanted mode.
    spawner.spawnComapion = mode;
    return spawner;
  }
  PhysicsWorld physics;
  GameStateManager* gsm = nullptr;
};

TEST_F(SpawnCompanionTest, AtStartTheCompanionComesOnce) {
  Spawner(SpawnComapion::SpawnCompanionAtStart);
  Frames(1);
  EXPECT_TRUE(gsm->InstenceSpawnCompanion);
}

TEST_F(SpawnCompanionTest, WithTheTriggerEachEntryOfThePlayerBringsItAgain) {
  Spawner(SpawnComapion::SpawnCompanionWithTigger);
  SceneObject& walker = engine.CreateObject("Walker");
  // Well outside the zone, which reaches 1 m from the origin on each side.
  walker.transform.localPosition = Vec3(10, 0, 0);
  walker.AddComponent<BoxCollider>().size = Vec3(0.5f, 0.5f, 0.5f);
  Frames(2);
  EXPECT_FALSE(gsm->InstenceSpawnCompanion);
  walker.transform.SetPosition(Vec3(0.0f));
  Frames(3);
  EXPECT_FALSE(gsm->InstenceSpawnCompanion) << "only the player brings the companion";
  // The walker leaves before it gets the tag, so that its next move in is a fresh entry made as
  // the player.
  walker.transform.SetPosition(Vec3(10, 0, 0));
  walker.tag = "Player";
  Frames(3);
  for (int entry = 0; entry < 2; ++entry) {
    // Cleared on each pass; otherwise the second entry would pass on the flag left by the first.
    gsm->InstenceSpawnCompanion = false;
    walker.transform.SetPosition(Vec3(0.0f));
    Frames(3);
    EXPECT_TRUE(gsm->InstenceSpawnCompanion) << entry;
    walker.transform.SetPosition(Vec3(10, 0, 0));
    Frames(3);
  }
}

}  // namespace
}  // namespace outbreak
