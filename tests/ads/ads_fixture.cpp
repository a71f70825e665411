#include "tests/ads/ads_fixture.h"

#include <algorithm>

namespace outbreak {

SceneObject& AdsFixture::AddAds(const std::string& name) {
  SceneObject& ads = engine.CreateObject(name);
  ads.SetActive(false);  // its data in place before it comes to life, as a scene's would be
  auto& manager = ads.AddComponent<AdNetworkManager>();
  manager.appID = "app-1";
  manager.bannerID = "banner-1";
  manager.interstitialID = "interstitial-1";
  manager.videoID = "rewarded-1";
  manager.nativeBannerID = "native-1";
  ads.AddComponent<VideoAds>();
  ads.SetActive(true);
  return ads;
}

int AdsFixture::Count(const std::string& line) {
  const auto& lines = Log::Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace outbreak
