#include <algorithm>
#include <ostream>
#include <string>

#include "enemies/spawn_companion.h"
#include "enemies/zombie_off_mesh_behaviour.h"
#include "levelplay/game_state_manager.h"
#include "platform/nav/nav_text.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "tests/platform/nav/nav_fixture.h"

namespace outbreak {
namespace {

using nav_testing::NavFixture;

// Where a zombie crosses: the west platform's top, the east one's, and the link between them.
struct Crossing {
  const char* label;
  float westTop;
  Vec3 from, to;
};

void PrintTo(const Crossing& c, std::ostream* os) {
  *os << c.label;
}

// Two platforms with a 2 m gap between x = -1 and x = 1 and a link across it; a zombie walking
// from the west one to the east one, wired as the zombie templates are: its agent hands every
// link it comes to to the slide.
class SlideFixture : public NavFixture {
 protected:
  void Build(const Crossing& c) {
    Floor(Vec3(-5.5f, c.westTop, 0), 9, 10);
    Floor(Vec3(5.5f, 0, 0), 9, 10);
    Link(c.from, c.to, false);
    level.SetActive(true);
    agent = &Agent(Vec3(-6, c.westTop, 0));
    slide = &agent->object().AddComponent<ZombieOffMeshBehaviour>();
    slide->_Agent = Ref<NavMeshAgent>(agent);
    agent->onOffMeshLinkReached.calls.push_back({Ref<Component>(slide), "start"});
    Frames(1);
    agent->SetDestination(Vec3(6, 0, 0));
  }
  NavMeshAgent* agent = nullptr;
  ZombieOffMeshBehaviour* slide = nullptr;
};

const Crossing kJump{"JumpOverAGap", 0, Vec3(-1, 0, 0), Vec3(1, 0, 0)};
const Crossing kDrop{"DropOffALedge", 1.2f, Vec3(-1, 1.2f, 0), Vec3(1.2f, 0, 0)};

class TraversalTest : public SlideFixture {
 protected:
  TraversalTest() { Build(kJump); }
};

class LinkTraversalTest : public SlideFixture, public ::testing::WithParamInterface<Crossing> {
 protected:
  LinkTraversalTest() { Build(GetParam()); }
};

// From where the agent stood when it came onto the link, a straight line to the link's end at
// the agent's speed: every frame on the line, the time its length over the speed.
TEST_P(LinkTraversalTest, TheSlideCrossesInAStraightLineInItsLengthOverTheAgentsSpeed) {
  EXPECT_TRUE(agent->autoTraverseOffMeshLink) << "the link is handed over when it is reached";
  ASSERT_TRUE(RunUntil([&] { return agent->isOnOffMeshLink(); }, 10));
  EXPECT_FALSE(agent->autoTraverseOffMeshLink);
  const Vec3 start = agent->transform().position();
  const Vec3 end = agent->currentOffMeshLinkData().endPos;
  const float seconds = glm::length(end - start) / agent->speed;
  EXPECT_LT(start.x, GetParam().from.x) << "picked up short of the link, on the west side";
  int frames = 0;
  float offTheLine = 0;
  while (agent->isOnOffMeshLink() && frames < 600) {
    EXPECT_FALSE(agent->updateRotation);
    const Vec3 at = agent->transform().position();
    const Vec3 along = end - start;
    const float t = glm::dot(at - start, along) / glm::dot(along, along);
    offTheLine = std::max(offTheLine, glm::length(at - (start + t * along)));
    Frames(1);
    ++frames;
  }
  EXPECT_LT(offTheLine, 1e-3f);
  EXPECT_NEAR(frames * kFrame, seconds, 1.5f * kFrame);
  EXPECT_TRUE(agent->updateRotation);
  EXPECT_LT(glm::distance(agent->transform().position(), end), 1e-3f);
  EXPECT_TRUE(Logged("ZombieOffMeshBehaviour /Zombie: crossing to " + VecText(end)));
  EXPECT_TRUE(Logged("ZombieOffMeshBehaviour /Zombie: landed at " + VecText(end)));
  // It stands where it landed: the slide kept its destination on itself, for its brain to renew.
  RunFor(1);
  EXPECT_LT(glm::distance(agent->transform().position(), end), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTraversalTest, ::testing::Values(kJump, kDrop),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TraversalTest, AStandingAgentLandsAtOnce) {
  agent->onOffMeshLinkReached.calls.clear();
  agent->autoTraverseOffMeshLink = false;
  ASSERT_TRUE(RunUntil([&] { return agent->isOnOffMeshLink(); }, 10));
  const Vec3 end = agent->currentOffMeshLinkData().endPos;
  agent->speed = 0;
  slide->start();
  EXPECT_FALSE(agent->isOnOffMeshLink());
  EXPECT_LT(FlatDistance(agent->transform().position(), end), 0.01f);
}

TEST_F(TraversalTest, OffTheLinkItOnlyTakesOverTheCrossings) {
  slide->start();
  EXPECT_FALSE(agent->autoTraverseOffMeshLink);
  EXPECT_TRUE(agent->updateRotation);
  EXPECT_FALSE(agent->isOnOffMeshLink());
}

// Pooled away in mid-air and handed out again, a zombie still turns along its paths.
TEST_F(TraversalTest, AZombieSwitchedOffInMidSlideTurnsAgainWhenItComesBack) {
  ASSERT_TRUE(RunUntil([&] { return agent->isOnOffMeshLink(); }, 10));
  Frames(2);
  ASSERT_FALSE(agent->updateRotation);
  agent->object().SetActive(false);
  agent->object().SetActive(true);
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
