/*
 * Checks what happens to navigation agents when something interrupts them: a pause, a destination
 * that cannot be reached, leaving the crowd mid-path, a stop, being moved by hand, a warp, or the
 * level being switched off. Each test starts agents on the same open floor, lets simulated time
 * run, interrupts, and then compares positions and path state. Exact comparisons are used where an
 * agent must not move at all, and tolerances where it may still brake or settle.
 */
#include "platform/engine/time.h"
#include "tests/platform/nav/nav_fixture.h"

namespace outbreak::nav_testing {
namespace {

// A 20 m floor and, 4 m east of its edge, an island the agent has no way onto.
class OpenLevel : public NavFixture {
 protected:
  // The floor's east edge is at x = 10 and the island's west edge at x = 14. The level is switched
  // on after both floors are in place, so that its mesh covers them.
  OpenLevel() {
    Floor(Vec3(0), 20, 20);
    Floor(Vec3(16, 0, 0), 4, 4);
    level.SetActive(true);
  }
};

TEST_F(OpenLevel, NothingMovesWhilePaused) {
  NavMeshAgent& walker = Agent(Vec3(-5, 0, 0), "Walker");
  walker.SetDestination(Vec3(5, 0, 0));
  // Long enough for the walker to be in motion, so the pause has real movement to hold.
  RunFor(0.5);
  engine.time().timeScale = kPausedTimeScale;
  // Two agents dropped overlapping would be pushed apart by the crowd, time or no time.
  NavMeshAgent& a = Agent(Vec3(0, 0, 5), "A");
  // Only 0.3 m from A, well under the 0.9 m the two must have between them once time runs again.
  NavMeshAgent& b = Agent(Vec3(0.3f, 0, 5), "B");
  const Vec3 walkerAt = walker.transform().position(), aAt = a.transform().position(),
             bAt = b.transform().position();
  const Quat facing = walker.transform().rotation();
  // Five seconds of frames with time paused must leave positions and rotation exactly equal, not
  // merely close.
  RunFor(5);
  EXPECT_EQ(walker.transform().position(), walkerAt);
  EXPECT_EQ(walker.transform().rotation(), facing);
  EXPECT_EQ(a.transform().position(), aAt);
  EXPECT_EQ(b.transform().position(), bAt);

  engine.time().timeScale = 1;
  RunFor(0.5);
  // The walker was not asked again for its destination, so moving on by more than 1 m in half a
  // second shows that its path outlasted the pause.
  EXPECT_GT(walker.transform().position().x, walkerAt.x + 1);
  EXPECT_GT(glm::distance(a.transform().position(), b.transform().position()), 0.9f);
}

struct Unreachable {
  const char* label;
  Vec3 target;
  bool accepted;
  // Used only when the destination is accepted.
  Vec3 endsNear;
};

class UnreachableDestination : public OpenLevel,
                               public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachableDestination, IsHandledQuietly) {
  const Unreachable row = GetParam();
  NavMeshAgent& agent = Agent(Vec3(0, 0, 0));
  // The agent is already walking when the doubtful destination comes, so a refusal can be seen to
  // end that walk too.
  agent.SetDestination(Vec3(-5, 0, 0));
  RunFor(0.5);
  EXPECT_EQ(agent.SetDestination(row.target), row.accepted);
  const Vec3 asked = agent.transform().position();
  RunFor(8);
  // A refused agent must come to rest close to where it was when asked, instead of going on to x =
  // -5. An accepted one goes as near as it can: for the island that is x = 9.4, just inside the
  // floor's edge at x = 10.
  const Vec3 end = row.accepted ? row.endsNear : asked;
  EXPECT_LT(FlatDistance(agent.transform().position(), end), 1.0f) << "it may take a while to brake";
  EXPECT_FALSE(agent.hasPath());
  EXPECT_TRUE(agent.isOnNavMesh());
}

// The labels become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, UnreachableDestination,
                         ::testing::Values(Unreachable{"FarAbove", Vec3(0, 50, 0), false, {}},
                                           Unreachable{"OffTheFloor", Vec3(40, 0, 0), false, {}},
                                           Unreachable{"OnAnIsland", Vec3(16, 0, 0), true,
                                                       Vec3(9.4f, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.label); });

enum class Leaving { Disabled, Deactivated, ObjectRemoved, ComponentRemoved };

class LeavingMidPath : public OpenLevel, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingMidPath, TheRestOfTheCrowdGoesOn) {
  NavMeshAgent& leaver = Agent(Vec3(-5, 0, 1), "Leaver");
  // Walks alongside the leaver, 2 m apart, so both are in the crowd and under way when one of them
  // drops out.
  NavMeshAgent& stayer = Agent(Vec3(-5, 0, -1), "Stayer");
  leaver.SetDestination(Vec3(5, 0, 1));
  stayer.SetDestination(Vec3(5, 0, -1));
  RunFor(1);
  SceneObject& o = leaver.object();
  switch (GetParam()) {
    case Leaving::Disabled:
      leaver.SetEnabled(false);
      break;
    case Leaving::Deactivated:
      o.SetActive(false);
      break;
    case Leaving::ObjectRemoved:
      engine.Remove(o);
      break;
    case Leaving::ComponentRemoved:
      engine.Remove(leaver);
      break;
  }
  const Vec3 left = o.transform.position();
  RunFor(4);
  EXPECT_LT(FlatDistance(stayer.transform().position(), Vec3(5, 0, -1)), 0.1f);
  // Only a disabled component can be switched on again here. While off it must not move its object
  // at all, and once on it may settle slightly but has no destination to walk to.
  if (GetParam() == Leaving::Disabled) {
    EXPECT_EQ(o.transform.position(), left);
    leaver.SetEnabled(true);
    RunFor(1);
    EXPECT_LT(glm::distance(o.transform.position(), left), 0.2f)
        << "back where it was left, with no path";
    EXPECT_FALSE(leaver.hasPath());
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingMidPath,
                         ::testing::Values(Leaving::Disabled, Leaving::Deactivated,
                                           Leaving::ObjectRemoved, Leaving::ComponentRemoved));

TEST_F(OpenLevel, AStoppedAgentHoldsItsDestinationUntilItGoesOn) {
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.SetDestination(Vec3(5, 0, 0));
  RunFor(0.5);
  agent.isStopped = true;
  RunFor(1);  // time to brake
  // Taken after the second for braking; from here on the agent must not drift at all.
  const Vec3 held = agent.transform().position();
  RunFor(1);
  EXPECT_EQ(agent.transform().position(), held);
  // Still short of the halfway point, so the agent was held on its way and had not simply arrived.
  EXPECT_LT(held.x, 0);
  // No new SetDestination follows: clearing the flag alone must take the agent the rest of the way
  // to x = 5.
  agent.isStopped = false;
  RunFor(5);
  EXPECT_LT(FlatDistance(agent.transform().position(), Vec3(5, 0, 0)), 0.1f);
}

TEST_F(OpenLevel, AnObjectMovedByTheGameTakesItsAgentAlong) {
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.SetDestination(Vec3(-5, 0, 8));
  RunFor(0.5);
  // Moves the transform directly and not through Warp, so unlike a warp it must keep the
  // destination.
  agent.transform().SetPosition(Vec3(5, 0, 0));
  RunFor(5);
  EXPECT_LT(FlatDistance(agent.transform().position(), Vec3(-5, 0, 8)), 0.1f)
      << "walks to its destination from where it was put";
  EXPECT_GT(glm::length(agent.transform().position() - Vec3(-5, 0, 0)), 1.0f);
}

TEST_F(OpenLevel, WarpPutsTheAgentOnTheMeshWithoutAPath) {
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.SetDestination(Vec3(5, 0, 0));
  Frames(2);
  // The target is half a metre above the floor, and the agent must be brought down to the mesh
  // below it.
  EXPECT_TRUE(agent.Warp(Vec3(3, 0.5f, -3)));
  EXPECT_LT(FlatDistance(agent.transform().position(), Vec3(3, 0, -3)), 0.01f);
  EXPECT_LT(agent.transform().position().y, 0.3f) << "on the floor";
  EXPECT_FALSE(agent.hasPath());
  // With the old destination still held, the agent would walk off towards (5, 0, 0) during this
  // second.
  RunFor(1);
  EXPECT_LT(FlatDistance(agent.transform().position(), Vec3(3, 0, -3)), 0.01f);
  const Vec3 before = agent.transform().position();
  // Far beyond both the floor and the island, so there is no mesh near enough to stand on.
  EXPECT_FALSE(agent.Warp(Vec3(40, 0, 0)));
  EXPECT_TRUE(agent.isOnNavMesh()) << "a refused warp leaves the agent where it was";
  EXPECT_EQ(agent.transform().position(), before);
}

TEST_F(OpenLevel, SwitchingTheLevelOffTakesTheMeshAway) {
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.SetDestination(Vec3(5, 0, 0));
  RunFor(0.5);
  level.SetActive(false);
  // The mesh must be gone at once, without a frame in between.
  EXPECT_EQ(world.mesh(), nullptr);
  const Vec3 stopped = agent.transform().position();
  RunFor(1);
  EXPECT_EQ(agent.transform().position(), stopped);
  EXPECT_FALSE(agent.isOnNavMesh());
  level.SetActive(true);
  EXPECT_NE(world.mesh(), nullptr);
  // No frame has run since the level came back, so the agent is placed as part of switching it on.
  EXPECT_TRUE(agent.isOnNavMesh()) << "placed again on the level's mesh";
  // The test asks for the destination again and does not rely on the earlier one lasting through
  // the loss of the mesh.
  EXPECT_TRUE(agent.SetDestination(Vec3(5, 0, 0)));
  RunFor(5);
  EXPECT_LT(FlatDistance(agent.transform().position(), Vec3(5, 0, 0)), 0.1f);
}

}  // namespace
}  // namespace outbreak::nav_testing
