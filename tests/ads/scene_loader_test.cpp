/*
 * Checks how a loader moves the game between scenes: it may ask for an interstitial, shows the
 * loading screen with its bar, and ends in the new scene or back in the old one. Set-up registers
 * three small scenes that count their own builds and leaves the video network without an ad, so
 * each interstitial asked for shows up as a banner-network request in the log. A loader belongs to
 * the running scene, so a test that changes scene needs a new one for its next load.
 */
#include "ads/scene_loader.h"

#include <map>

#include "platform/engine/scenes.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/ads/ads_fixture.h"

namespace outbreak {
namespace {

class SceneLoaderTest : public AdsFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"Menus", "GamePlay", "StoryOne_Levels"})
      SceneRegistry::Add(
          name, [this](std::string_view scene, Engine& e, SceneObject& stage, std::string*) {
            // Counted per scene name, so a test can tell a load that was ignored from one that ran
            // twice.
            ++builds[std::string(scene)];
            e.CreateObject("Ground", &stage);
            return true;
          });
    AddAds();
    Frames(1);
    // The video network has nothing, so an interstitial asked for is a banner-network request.
    video.SetReadiness("video", Readiness::Never());
  }
  // A loader in the running scene, as each scene's data brings its own.
  SceneLoader& Loader() {
    SceneObject& object = engine.CreateObject("SceneLoader");
    auto& loader = object.AddComponent<SceneLoader>();
    SceneObject& screen = engine.CreateObject("LoadingScreen", &object);
    // Starts hidden, so finding it active later proves that LoadScene turned it on.
    screen.SetActive(false);
    loader.loadingScreen = Ref<SceneObject>(&screen);
    loader.progressBar = Ref<Image>(&engine.CreateObject("Bar", &screen).AddComponent<Image>());
    return loader;
  }
  std::map<std::string, int> builds;
};

TEST_F(SceneLoaderTest, AsksForAnInterstitialBeforeAnySceneButTheFrontEndFromTheSecondLevelOn) {
  struct Case {
    const char* scene;
    int completedLevels;
    bool asks;
  };
  // The number of completed levels decides: 1 does not ask and 2 does. "Menus" does not ask even
  // at 5.
  const Case cases[] = {
      {"Menus", 0, false},   {"Menus", 5, false},           {"GamePlay", 1, false},
      {"GamePlay", 2, true}, {"StoryOne_Levels", 0, false}, {"StoryOne_Levels", 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " after " + std::to_string(c.completedLevels));
    Prefs::SetInt(keys::myCurrentlevel, c.completedLevels);
    SceneLoader& loader = Loader();
    // The log keeps lines from earlier cases, so each case compares against its own starting
    // count.
    const int requests = Count(kInterstitialRequested);
    loader.LoadScene(c.scene);
    EXPECT_EQ(Count(kInterstitialRequested) - requests, c.asks ? 1 : 0);
    EXPECT_TRUE(loader.loadingScreen->activeSelf());
    Frames(2);
    // Must be read before the next frames run, because the loader, its screen and the bar are
    // destroyed with the old scene and the reference then dangles.
    EXPECT_GT(loader.progressBar->fillAmount, 0.0f);
    Frames(3);  // the loader goes with the scene it was in
    EXPECT_EQ(engine.sceneName(), c.scene);
  }
}

TEST_F(SceneLoaderTest, ASecondLoadWhileOneIsUnderWayIsIgnored) {
  // Three completed levels is past the threshold, so the first load asks for an ad and a repeated
  // request would be noticed.
  Prefs::SetInt(keys::myCurrentlevel, 3);
  SceneLoader& loader = Loader();
  loader.LoadScene("GamePlay");
  Frames(1);
  loader.LoadScene("GamePlay");
  // Both the same scene and a different one are tried. The build counts of 1 and 0 and the single
  // ad request show that neither call had an effect.
  loader.LoadScene("StoryOne_Levels");
  Frames(10);
  EXPECT_EQ(engine.sceneName(), "GamePlay");
  EXPECT_EQ(builds["GamePlay"], 1);
  EXPECT_EQ(builds["StoryOne_Levels"], 0);
  EXPECT_EQ(Count(kInterstitialRequested), 1);
}

TEST_F(SceneLoaderTest, ASceneThatCannotLoadLeavesThePlayerInTheOldOneWithoutTheLoadingScreen) {
  SceneLoader& loader = Loader();
  // No scene of this name is registered, so the load fails and the loader survives in the
  // unchanged scene for the checks that follow.
  loader.LoadScene("Nowhere");
  Frames(1);
  EXPECT_TRUE(Logged("SceneLoader: scene \"Nowhere\" could not be loaded"));
  EXPECT_FALSE(loader.loadingScreen->activeSelf());
  EXPECT_FALSE(loader.loading());
  loader.LoadScene("Menus");  // and the loader is free for the next one
  Frames(5);
  EXPECT_EQ(engine.sceneName(), "Menus");
}

}  // namespace
}  // namespace outbreak
