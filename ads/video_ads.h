#pragma once
// The facade over the video network: its interstitial placement, and the rewarded placement that
// pays free cash or speeds up the gun-upgrade countdown. The first one created lives to the end
// of the launch; a later one (a scene that brings its own) removes its object.
#include <string>

#include "platform/engine/engine.h"
#include "platform/services/video_ad_network.h"

namespace outbreak {

class VideoAds : public Component {
 public:
  static Ref<VideoAds> instance;

  // The video network's game ids (configuration; samples by default). Only the first is used.
  std::string androidID = "1234567";
  std::string iOSID = "7654321";
  std::string RewardedPlacementId = "rewardedVideo";

  void OnStart() override;

  // The rewarded chain: each shows the rewarded placement when it is ready, else hands on to the
  // next, down to the interstitial placement.
  void ShowRewardedAdForCharacterSelection();
  void ShowRewardedAdForMainMenu();
  void RewardedVideoForShopScene();
  void ShowadsifNotRewarded();
  void RewardedVideoForFreeCash();
  void ShowIntertitial();

  static constexpr int kFreeCash = 200;

  static void Describe(Reflect<VideoAds>& r);
  static void ResetClassState() { instance.reset(); }

 private:
  // The results come back after the ad, when this component may be gone; they touch only the
  // profile.
  static void HandleShowResultForCharacterSlection(ShowResult result);
  static void HandleShowResultForMainMenu(ShowResult result);
  static void HandleShowResultForShopScene(ShowResult result);
  static void HandleShowResultForFreeCash(ShowResult result);

  std::string placementId = "video";
};

}  // namespace outbreak
