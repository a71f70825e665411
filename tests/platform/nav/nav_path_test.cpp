// Paths planned by hand over a level's mesh: round a wall, to the nearest reachable point of a
// goal off the mesh, and nothing from a point off it.
#include "platform/nav/nav_path.h"

#include "tests/platform/nav/nav_fixture.h"

namespace outbreak::nav_testing {
namespace {

// A 20 m floor split along x = 0 by a wall that leaves a way round at z > 6.
class NavPathTest : public NavFixture {
 protected:
  NavPathTest() {
    Floor(Vec3(0), 20, 20);
    Wall(Vec3(0, 0, -2), Vec3(1, 2, 16));
    level.SetActive(true);
  }
  NavPathQuery Query() { return NavPathQuery(*world.mesh()); }
};

TEST_F(NavPathTest, CornersGoRoundTheWallAndEndAtTheGoal) {
  ASSERT_TRUE(world.mesh());
  const std::vector<Vec3> corners = Query().Corners(Vec3(-5, 0, 0), Vec3(5, 0, 0));
  ASSERT_GE(corners.size(), 3u);
  EXPECT_LT(FlatDistance(corners.front(), Vec3(-5, 0, 0)), 0.3f);
  EXPECT_LT(FlatDistance(corners.back(), Vec3(5, 0, 0)), 0.3f);
  bool round = false;
  for (const Vec3& c : corners) round |= c.z > 6;
  EXPECT_TRUE(round) << "the corners bend round the end of the wall";
}

TEST_F(NavPathTest, AGoalInsideTheWallEndsBesideIt) {
  const std::vector<Vec3> corners = Query().Corners(Vec3(-5, 0, 0), Vec3(0, 0, 0));
  ASSERT_FALSE(corners.empty());
  EXPECT_GT(std::abs(corners.back().x), 0.5f);
  EXPECT_LT(FlatDistance(corners.back(), Vec3(0, 0, 0)), 2.0f);
}

TEST_F(NavPathTest, NoCornersFromFarOffTheMesh) {
  EXPECT_TRUE(Query().Corners(Vec3(-50, 0, 0), Vec3(5, 0, 0)).empty());
}

}  // namespace
}  // namespace outbreak::nav_testing
