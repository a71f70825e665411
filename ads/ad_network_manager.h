#pragma once
// The facade over the banner network: banners, native banners, interstitials and rewarded videos,
// and the hand-over to the video network's facade (VideoAds). Created in the first scene, it
// lives to the end of the launch.
#include <string>

#include "platform/engine/engine.h"
#include "platform/services/banner_ad_network.h"

namespace outbreak {

class AdNetworkManager : public Component {
 public:
  // The last created facade; when it goes, the one that remains.
  static Ref<AdNetworkManager> instance;

  // The banner network's application id and ad units: configuration, empty by default.
  std::string appID;
  std::string bannerID, interstitialID, videoID, nativeBannerID;

  void OnCreate() override;
  void OnRemove() override;

  void ShowIntersialAd_Network();
  void ShowRewardVideo_Network();
  void showBanner_Network();
  void RemoveBanner_Network();
  void ShowNativeAds_Network();
  void RemoveNativeAds_Network();
  void VideoAd_Intersitial();
  void Video_RewardedVideo();

  static void Describe(Reflect<AdNetworkManager>& r);
  static void ResetClassState() { instance.reset(); }

 private:
  void HandleBannerEvent(const AdEvent& event);
  void HandleInterstitialEvent(const AdEvent& event);
  void HandleRewardedVideoEvent(const AdEvent& event);
  void HandleNativeBannerEvent(const AdEvent& event);

  BannerAdNetwork* network_ = nullptr;
};

}  // namespace outbreak
