#pragma once
// A launch with the ads object of the first scene: both facades on one object, as the Ads
// template has them, with ad units of their own so that tests can tell them apart.
#include <string>

#include "ads/ad_network_manager.h"
#include "ads/video_ads.h"
#include "platform/engine/scenes.h"
#include "platform/services/banner_ad_network.h"
#include "platform/services/video_ad_network.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

class AdsFixture : public LaunchFixture {
 protected:
  // Scenes a test adds are its own.
  ~AdsFixture() override { SceneRegistry::Clear(); }

  // Creates an ads object: the banner network's facade at once, the video network's in the next
  // frame.
  SceneObject& AddAds(const std::string& name = "Ads");
  // Lines of the log equal to `line`.
  static int Count(const std::string& line);

  BannerAdNetwork& banner = BannerAdNetwork::Instance();
  VideoAdNetwork& video = VideoAdNetwork::Instance();

  static constexpr const char* kVideoShown = "ads: video network shows \"video\"";
  static constexpr const char* kRewardedShown = "ads: video network shows \"rewardedVideo\"";
  static constexpr const char* kInterstitialRequested =
      "ads: banner network requests an interstitial";
  static constexpr const char* kInterstitialShown = "ads: banner network shows an interstitial";
  static constexpr const char* kShown = "The ad was successfully shown.";
  static constexpr const char* kSkipped = "The ad was skipped before reaching the end.";
  static constexpr const char* kFailed = "The ad failed to be shown.";
};

}  // namespace outbreak
