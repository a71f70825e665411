/*
 * Brings levels up through the engine and checks what the navigation world makes of them. One
 * level comes from JSON scene data through the scene registry and is walked by an agent from one
 * platform to another. The rest are assembled by hand with one thing wrong in each: the fixture's
 * level stays switched off while a row's setup fills it, switching it on builds the mesh, and then
 * the log line and the agent's state are compared with the row. The last test leaves the
 * navigation world out altogether.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/scene_file.h"
#include "platform/engine/scenes.h"
#include "tests/platform/nav/nav_fixture.h"

namespace outbreak::nav_testing {
namespace {

// Two platforms and a one-way jump between two marker objects, all in scene data.
constexpr const char* kScene = R"json({ "objects": [
  { "name": "Level", "components": [ { "type": "NavMeshSurface", "cellSize": 0.25 } ],
    "children": [
      { "name": "West", "position": [-5.5, 0, 0],
        "components": [ { "type": "NavMeshSource", "center": [0, -0.1, 0], "size": [9, 0.2, 10] } ],
        "children": [ { "name": "Edge", "position": [4.5, 0, 0] } ] },
      { "name": "East", "position": [5.5, 0, 0], "rotation": [0, 90, 0],
        "components": [ { "type": "NavMeshSource", "kind": "Walkable",
                          "center": [0, -0.1, 0], "size": [10, 0.2, 9] } ],
        "children": [ { "name": "Edge", "position": [0, 0, -4.5] } ] },
      { "name": "Pillar", "position": [-5, 0, 0],
        "components": [ { "type": "NavMeshSource", "kind": "Obstacle", "center": [0, 1, 0],
                          "size": [1, 2, 6] } ] },
      { "name": "Jump", "components": [ { "type": "OffMeshLink", "start": "/Level/West/Edge",
          "end": "/Level/East/Edge", "bidirectional": false, "cost": 2 } ] } ] },
  { "name": "Zombie", "position": [-8, 0, 0],
    "components": [ { "type": "NavMeshAgent", "speed": 5, "stoppingDistance": 0.25,
                      "baseOffset": 0.5, "autoTraverseOffMeshLink": true } ] } ] })json";

// Starts from LaunchFixture and not NavFixture, because the level, its surface and the agent have
// to come from the scene data. Only the navigation world is supplied here.
class NavSceneTest : public LaunchFixture {
 protected:
  NavSceneTest() {
    // LoadScene finds the level by this name. When the build fails, the first problem alone is
    // handed back as the error, and only if the caller gave somewhere to put it.
    SceneRegistry::Add(
        "NavLevel", [](std::string_view, Engine& e, SceneObject& stage, std::string* error) {
          std::vector<AssetProblem> problems;
          const bool built = SceneFiles::BuildFromText(kScene, "nav.json", {}, e, stage, problems);
          if (!built && error && !problems.empty()) *error = problems.front().ToString();
          return built;
        });
  }
  // The registry is static and outlives the fixture, so it is emptied here to keep the entry out
  // of later tests.
  ~NavSceneTest() override { SceneRegistry::Clear(); }
  NavWorld world;
};

TEST_F(NavSceneTest, ALevelFromSceneDataIsWalkedAndJumped) {
  ASSERT_TRUE(engine.LoadScene("NavLevel"));
  Frames(1);
  ASSERT_NE(world.mesh(), nullptr);
  // The jump's ends are the two Edge markers, so their world positions matter. West's is at -5.5 +
  // 4.5 = -1. East is turned 90 degrees about Y, which swings its marker from (0, 0, -4.5) to
  // (-4.5, 0, 0), so it stands at 5.5 - 4.5 = 1. A rotation left out would put it far from the
  // gap.
  EXPECT_EQ(world.mesh()->links().size(), 1u);
  SceneObject* zombie = engine.FindPath("/Zombie");
  ASSERT_NE(zombie, nullptr);
  NavMeshAgent& agent = *zombie->GetComponent<NavMeshAgent>();
  EXPECT_EQ(agent.speed, 5);
  // The scene puts the zombie at y = 0 on a floor whose top is also 0, so the half metre of height
  // can only come from baseOffset.
  EXPECT_NEAR(zombie->transform.position().y, 0.5f, 0.15f) << "raised by its base offset";
  ASSERT_TRUE(agent.SetDestination(Vec3(8, 0, 0)));
  bool jumped = false, hitThePillar = false;
  // The loop is capped at 600 frames so that an agent that gets stuck fails the checks below and
  // does not hang the test. pathPending is part of the condition because the path may not exist
  // yet on the first pass.
  for (int i = 0; i < 60 * 10 && (agent.pathPending() || agent.hasPath()); ++i) {
    Frames(1);
    jumped |= agent.isOnOffMeshLink();
    const Vec3 p = zombie->transform.position();
    // The pillar is 1 by 6 around x = -5, straight across the direct line. Its half width is
    // widened by the agent's radius, but its half length of 3 is not, so rounding the end closely
    // does not count as a hit.
    hitThePillar |= std::abs(p.x + 5) < 0.5f + agent.radius && std::abs(p.z) < 3;
  }
  EXPECT_TRUE(jumped);
  EXPECT_FALSE(hitThePillar);
  // The agent may stop 0.25 short, its stoppingDistance, and 0.01 is left for rounding.
  EXPECT_LT(glm::length(Vec2(zombie->transform.position().x - 8, zombie->transform.position().z)),
            0.26f);
}

// Declared ahead because the row type and the fixture need each other: a row's setUp takes the
// fixture, and the fixture is parameterised by the row.
class BadLevelData;

// One faulty level. setUp runs while the level is still switched off; meshBuilt tells whether a
// mesh is expected in spite of the fault.
struct BadLevel {
  const char* label;
  std::function<void(BadLevelData&)> setUp;
  std::string logLine;
  bool meshBuilt;
};

// The using-declarations make the protected builders public, since the setUp lambdas are not
// members of the fixture.
class BadLevelData : public NavFixture, public ::testing::WithParamInterface<BadLevel> {
 public:
  using NavFixture::Floor;
  using NavFixture::Link;
  NavMeshSurface& surface() { return *level.GetComponent<NavMeshSurface>(); }
};

TEST_P(BadLevelData, IsReportedAndNothingBreaks) {
  GetParam().setUp(*this);
  level.SetActive(true);
  EXPECT_TRUE(Logged(GetParam().logLine));
  EXPECT_EQ(world.mesh() != nullptr, GetParam().meshBuilt);
  // An agent is added even where no mesh was built, and the result of SetDestination is ignored:
  // half a second of frames has to pass either way, with isOnNavMesh agreeing with the row.
  NavMeshAgent& agent = Agent(Vec3(0));
  agent.SetDestination(Vec3(2, 0, 2));
  RunFor(0.5);
  EXPECT_EQ(agent.isOnNavMesh(), GetParam().meshBuilt);
}

void Nothing(BadLevelData&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLevelData,
    ::testing::Values(
        BadLevel{"NoFloor", Nothing, "NavMeshSurface on /Level: there is no walkable geometry",
                 false},
        BadLevel{"FlatBox", [](BadLevelData& t) { t.Floor(Vec3(0), 0, 10); },
                 "NavMeshSource on /Level/Floor: the box of size (0, 0.2, 10) at (0, -0.1, 0) is "
                 "not usable; left out",
                 false},
        BadLevel{"NarrowerThanTheAgent", [](BadLevelData& t) { t.Floor(Vec3(0), 0.8f, 10); },
                 "NavMeshSurface on /Level: no floor is left once the agent radius is kept clear "
                 "of edges and obstacles",
                 false},
        BadLevel{"ZeroCellSize",
                 [](BadLevelData& t) {
                   // The floor is sound, so the cell size is the one thing left to complain about.
                   t.Floor(Vec3(0), 10, 10);
                   t.surface().cellSize = 0;
                 },
                 "NavMeshSurface on /Level: cell size and height must be positive", false},
        BadLevel{"TooManyCells", [](BadLevelData& t) { t.Floor(Vec3(0), 1000, 1000); },
                 "NavMeshSurface on /Level: the level is 5000 x 5000 cells, more than 4194304; "
                 "use a larger cell size",
                 false},
        BadLevel{"FarTooBigForTheGrid",
                 [](BadLevelData& t) {
                   // 1e9 / 0.25 gives 4000000000 cells, more than a signed 32-bit integer holds,
                   // so the count has to survive unwrapped to be compared with the limit and
                   // printed. The other side is 10 / 0.25 = 40.
                   t.Floor(Vec3(0), 1e9f, 10);
                   t.surface().cellSize = 0.25f;
                 },
                 "NavMeshSurface on /Level: the level is 4000000000 x 40 cells, more than 4194304; "
                 "use a larger cell size",
                 false},
        BadLevel{"NegativeLinkCost",
                 [](BadLevelData& t) {
                   // Both ends lie on the floor, so the cost is the only fault. This is the one
                   // row where the mesh is still built.
                   t.Floor(Vec3(0), 10, 10);
                   t.Link(Vec3(-1, 0, 0), Vec3(1, 0, 0)).cost = -1;
                 },
                 "OffMeshLink on /Level/Jump: cost -1 is not positive; using 1", true}),
    [](const auto& info) { return std::string(info.param.label); });

// Uses a bare Launch, since both fixtures above bring a NavWorld with them. The agent has to
// refuse the destination and leave its object exactly where it was.
TEST(NavWithoutAWorld, AgentsAndSurfacesSayWhyNothingMoves) {
  Launch launch;
  SceneObject& level = launch.engine().CreateObject("Level");
  level.AddComponent<NavMeshSurface>();
  SceneObject& zombie = launch.engine().CreateObject("Zombie");
  NavMeshAgent& agent = zombie.AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent.SetDestination(Vec3(1, 0, 0)));
  launch.Frames(10);
  EXPECT_EQ(zombie.transform.position(), Vec3(0.0f));
  const auto& lines = Log::Lines();
  // std::find compares whole strings, so each message must match a log line exactly, object path
  // included.
  for (const char* line : {"NavMeshSurface on /Level: there is no navigation world",
                           "NavMeshAgent on /Zombie: there is no navigation world"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

}  // namespace
}  // namespace outbreak::nav_testing
