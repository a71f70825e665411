// The coordinator's places that ask for an interstitial follow the network rule: the video
// network's when its default placement is ready, the banner network's otherwise.
#include "levelplay/game_state_manager.h"
#include "platform/engine/time.h"
#include "tests/ads/ads_fixture.h"

namespace outbreak {
namespace {

class InterstitialCallSiteTest : public AdsFixture {
 protected:
  void SetUp() override {
    AddAds();
    Frames(1);
  }
};

TEST_F(InterstitialCallSiteTest, EveryCallSiteFollowsTheNetworkRule) {
  using Call = void (GameStateManager::*)();
  const std::pair<const char*, Call> calls[] = {
      {"PauseGame", &GameStateManager::PauseGame},
      {"RetryButton", &GameStateManager::RetryButton},
      {"MainMenuButton", &GameStateManager::MainMenuButton},
      {"LevelsButton", &GameStateManager::LevelsButton},
      {"TimeFailed", &GameStateManager::TimeFailed},
  };
  for (auto [name, call] : calls) {
    for (bool videoReady : {true, false}) {
      SCOPED_TRACE(std::string(name) + (videoReady ? ", video ready" : ", video not ready"));
      RunFor(3.5);  // the last case's ad is over
      video.SetReadiness("video", videoReady ? Readiness::Always() : Readiness::Never());
      banner.SetReadiness(AdFormat::Interstitial, Readiness::After(2));
      const int videos = Count(kVideoShown), requests = Count(kInterstitialRequested);
      // A coordinator of its own per case: a scene change takes the last one with its scene.
      SceneObject& object = engine.CreateObject(name);
      (object.AddComponent<GameStateManager>().*call)();
      EXPECT_EQ(Count(kVideoShown) - videos, videoReady ? 1 : 0);
      EXPECT_EQ(Count(kInterstitialRequested) - requests, videoReady ? 0 : 1);
      Time::SetTimeScale(1);
    }
  }
}

}  // namespace
}  // namespace outbreak
