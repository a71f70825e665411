/*
 * Checks how the engine replaces one scene with another, by a direct load, an asynchronous load
 * and a load awaited inside a sequence. The fixture registers small builders by name, a test asks
 * the engine for a name, and Frames() then lets the swap happen, so the object tree is read only
 * after a frame has run. Objects marked to survive cross the swap, and the rest of the old scene
 * goes.
 */
#include "platform/engine/reflect.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class SceneLoadTest : public LaunchFixture {
 protected:
  SceneLoadTest() {
    // The registry is static and outlives a single test, so it is emptied on both sides of one.
    SceneRegistry::Clear();
    auto oneRoot = [](std::string_view scene, Engine& e, SceneObject& stage, std::string*) {
      e.CreateObject(std::string(scene) + "Root", &stage);
      return true;
    };
    SceneRegistry::Add("Menus", oneRoot);
    SceneRegistry::Add("GamePlay", oneRoot);
    // Creates an object before it fails, so a test can tell whether half-built content reaches the
    // live scene.
    SceneRegistry::Add("Broken", [](std::string_view, Engine& e, SceneObject& stage, std::string* error) {
      e.CreateObject("half", &stage);
      *error = "bad data";
      return false;
    });
  }
  ~SceneLoadTest() override { SceneRegistry::Clear(); }
};

TEST_F(SceneLoadTest, AsyncLoadHoldsAtExactlyPointNineUntilActivationIsAllowed) {
  engine.LoadScene("Menus");
  Frames(1);
  ASSERT_NE(engine.FindPath("/MenusRoot"), nullptr);

  auto op = engine.LoadSceneAsync("GamePlay");
  op->allowSceneActivation = false;
  std::vector<float> seen;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    seen.push_back(op->progress);
  }
  EXPECT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(engine.FindPath("/MenusRoot"), nullptr) << "the old scene stays until activation";
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);

  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_EQ(op->progress, 1.0f);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(engine.sceneName(), "GamePlay");
  EXPECT_EQ(engine.FindPath("/MenusRoot"), nullptr);
  EXPECT_NE(engine.FindPath("/GamePlayRoot"), nullptr);
}

TEST_F(SceneLoadTest, SurvivingObjectsStayAndBrokenScenesLeaveTheOldSceneInPlace) {
  SceneObject& keeper = engine.CreateObject("AdNetworkManager");
  engine.SurviveSceneLoads(keeper);
  engine.CreateObject("levelStuff");
  engine.LoadScene("Menus");
  Frames(1);
  EXPECT_EQ(engine.FindPath("/AdNetworkManager"), &keeper);
  EXPECT_EQ(engine.FindPath("/levelStuff"), nullptr);

  // True even though the builder fails: the result tells a known name from an unknown one, such as
  // Nowhere below, not whether the scene could be built.
  EXPECT_TRUE(engine.LoadScene("Broken"));
  Frames(1);
  EXPECT_EQ(engine.sceneName(), "Menus");
  EXPECT_NE(engine.FindPath("/MenusRoot"), nullptr);
  EXPECT_EQ(engine.FindPath("/half"), nullptr);

  EXPECT_FALSE(engine.LoadScene("Nowhere"));
  auto op = engine.LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->failed);
}

class Loader : public Component {
 public:
  bool resumed = false;
  Sequence Load() {
    auto op = engine().LoadSceneAsync("GamePlay");
    co_await SceneLoad(op);
    resumed = true;
  }
};

TEST_F(SceneLoadTest, SequenceAwaitingALoadResumesInTheNewScene) {
  SceneObject& o = engine.CreateObject("loader");
  // Without this the loader would go with the old scene, and its sequence would end before setting
  // resumed.
  engine.SurviveSceneLoads(o);
  Loader& loader = o.AddComponent<Loader>();
  loader.StartSequence(loader.Load());
  Frames(5);
  EXPECT_TRUE(loader.resumed);
  EXPECT_EQ(engine.sceneName(), "GamePlay");
}

}  // namespace
}  // namespace outbreak
