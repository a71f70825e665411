#include <algorithm>

#include "tests/platform/nav/nav_fixture.h"

namespace outbreak::nav_testing {
namespace {

// A 20 m floor split along x = 0 by a wall that leaves a way round at z > 6.
class WallLevel : public NavFixture {
 protected:
  WallLevel() {
    Floor(Vec3(0), 20, 20);
    Wall(Vec3(0, 0, -2), Vec3(1, 2, 16));
    level.SetActive(true);
  }
};

class AroundTheWall : public WallLevel, public ::testing::WithParamInterface<float> {};

TEST_P(AroundTheWall, EndsWithinStoppingDistanceHavingGoneRound) {
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.stoppingDistance = GetParam();
  const Vec3 goal(5, 0, 0);
  ASSERT_TRUE(agent.SetDestination(goal));
  float farthestZ = 0;
  bool crossedTheWall = false;
  const bool arrived = RunUntil(
      [&] {
        const Vec3 p = agent.transform().position();
        farthestZ = std::max(farthestZ, p.z);
        crossedTheWall |= std::abs(p.x) < 0.5f + agent.radius && p.z < 6;
        return !agent.pathPending() && !agent.hasPath();
      },
      30);
  ASSERT_TRUE(arrived);
  EXPECT_GT(farthestZ, 6) << "the path bends round the end of the wall";
  EXPECT_FALSE(crossedTheWall);
  EXPECT_LE(FlatDistance(agent.transform().position(), goal), std::max(GetParam(), 0.05f) + 0.01f);
  EXPECT_LE(agent.remainingDistance(), std::max(GetParam(), 0.05f) + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, AroundTheWall, ::testing::Values(0.0f, 0.5f, 2.0f));

// A gate across the whole floor: closed, there is no way to the far side; once it is switched
// off the mesh is built again and the walker goes through.
TEST_F(NavFixture, AGateThatOpensLetsTheWalkersThrough) {
  Floor(Vec3(0), 20, 20);
  SceneObject& gate = Wall(Vec3(0, 0, 0), Vec3(1, 2, 20)).object();
  level.SetActive(true);
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.SetDestination(Vec3(5, 0, 0));
  RunFor(3);
  EXPECT_LT(agent.transform().position().x, -0.5f) << "held on its side of the closed gate";
  gate.SetActive(false);
  agent.SetDestination(Vec3(5, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return agent.transform().position().x > 4; }, 10))
      << "through the open gate";
}

TEST_F(WallLevel, RemainingDistanceFollowsThePathNotTheStraightLine) {
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.SetDestination(Vec3(5, 0, 0));
  Frames(2);
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  // Round the wall's end: at least the two legs to (0, 6.5 + radius) and back down.
  EXPECT_GT(agent.remainingDistance(), 2 * glm::length(Vec2(5, 7)) - 0.5f);
  EXPECT_GT(glm::length(agent.velocity()), 0);
}

TEST_F(WallLevel, AskingAgainForTheSameGoalKeepsThePath) {
  NavMeshAgent& agent = Agent(Vec3(-5, 0, 0));
  agent.SetDestination(Vec3(5, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return !agent.pathPending(); }, 1));
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(agent.SetDestination(Vec3(5, 0, 0)));  // as chasing code does every frame
    EXPECT_FALSE(agent.pathPending());
    Frames(1);
  }
  EXPECT_TRUE(agent.SetDestination(Vec3(5, 0, -5)));
  EXPECT_TRUE(agent.pathPending()) << "a new goal is planned afresh";
}

struct Placement {
  float baseOffset;
  bool updateRotation;
};

class ObjectFollowsItsAgent : public WallLevel, public ::testing::WithParamInterface<Placement> {};

TEST_P(ObjectFollowsItsAgent, RaisedByBaseOffsetAndTurnedOnlyWhenAsked) {
  const Placement row = GetParam();
  NavMeshAgent& agent = Agent(Vec3(-5, row.baseOffset, 0));
  agent.baseOffset = row.baseOffset;
  agent.updateRotation = row.updateRotation;
  agent.angularSpeed = 720;
  agent.SetDestination(Vec3(-5, 0, -8));  // straight down -z, away from the wall
  RunFor(1);
  const Transform& t = agent.transform();
  EXPECT_NEAR(t.position().y, row.baseOffset, 0.15f) << "feet on the floor (top at y = 0)";
  if (row.updateRotation)
    EXPECT_GT(glm::dot(t.forward(), Vec3(0, 0, -1)), 0.99f) << "faces where it goes";
  else
    EXPECT_GT(glm::dot(t.forward(), Vec3(0, 0, 1)), 0.9999f) << "keeps its rotation";
}

INSTANTIATE_TEST_SUITE_P(Rows, ObjectFollowsItsAgent,
                         ::testing::Values(Placement{0, true}, Placement{1.1f, true},
                                           Placement{0.5f, false}));

}  // namespace
}  // namespace outbreak::nav_testing
