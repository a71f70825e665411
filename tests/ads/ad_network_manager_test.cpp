/*
 * Drives the banner-network facade against the fixture's simulated networks and judges it by the
 * networks' state and by lines counted in the log. Set-up adds one ads object and keeps its
 * manager; the tests then ask that manager for ads and run time forward so that loads and ads on
 * screen can finish. They cover duplicates of the facade, the different handling of interstitials
 * and rewarded videos that load late, banners kept by name, and the hand-over to the video facade
 * on the same object.
 */
#include "ads/ad_network_manager.h"

#include <string>

#include "platform/engine/scenes.h"
#include "tests/ads/ads_fixture.h"

namespace outbreak {
namespace {

class AdNetworkManagerTest : public AdsFixture {
 protected:
  void SetUp() override {
    // A second scene for the interstitial test to move to while its ad is still loading.
    SceneRegistry::Add("Elsewhere",
                       [](std::string_view, Engine& e, SceneObject& stage, std::string*) {
                         e.CreateObject("Street", &stage);
                         return true;
                       });
    ads = &AddAds();
    manager = ads->GetComponent<AdNetworkManager>();
    // The video facade starts a frame after the object is created, so tests that hand over to it
    // need this frame.
    Frames(1);
  }
  SceneObject* ads = nullptr;
  AdNetworkManager* manager = nullptr;
};

TEST_F(AdNetworkManagerTest, StartsTheBannerNetworkWithItsConfiguration) {
  EXPECT_EQ(AdNetworkManager::instance.get(), manager);
  EXPECT_TRUE(banner.initialized());
  EXPECT_EQ(banner.properties().appId, "app-1");
}

// Every gameplay scene brings an ads object; the duplicate removes itself at once. Its handlers
// must go with it, even while no ad event arrives to prune them.
TEST_F(AdNetworkManagerTest, ARemovedFacadeLeavesNoHandlersBehind) {
  // Taken once the first facade has subscribed, so this is the number that must still hold after
  // the duplicates have come and gone.
  const size_t handlers = banner.eventHandlerCount();
  // Fifty rounds make a leak grow: one handler left behind per round would end at 50 above the
  // starting count.
  for (int load = 0; load < 50; ++load) {
    AddAds("Ads" + std::to_string(load));
    Frames(2);
  }
  EXPECT_EQ(banner.eventHandlerCount(), handlers);
  EXPECT_EQ(AdNetworkManager::instance.get(), manager);
}

TEST_F(AdNetworkManagerTest,
       AnInterstitialAskedForBeforeItLoadedIsShownOnceItLoadsWhereverThePlayerIs) {
  banner.SetReadiness(AdFormat::Interstitial, Readiness::After(2));
  manager->ShowIntersialAd_Network();
  EXPECT_EQ(banner.requestedUnit(AdFormat::Interstitial), "interstitial-1");
  manager->ShowIntersialAd_Network();  // asked again while it loads
  EXPECT_EQ(Count(kInterstitialShown), 0);
  // The scene changes while the request is pending, so the show that follows proves the request is
  // not tied to the scene it was made in.
  engine.LoadScene("Elsewhere");
  // 2.5 outlasts the readiness of After(2) but is short enough that the ad is still open, since
  // Closed is only expected after the next run.
  RunFor(2.5);
  ASSERT_EQ(engine.sceneName(), "Elsewhere");
  EXPECT_EQ(Count(kInterstitialShown), 1);
  EXPECT_TRUE(Logged("interstitial event Loaded: ready to show"));
  EXPECT_TRUE(Logged("interstitial event Opened: on screen"));
  RunFor(3);
  EXPECT_TRUE(Logged("interstitial event Closed: closed"));
  // Still one: the second request made during loading did not queue another show for after the
  // first ad closed.
  EXPECT_EQ(Count(kInterstitialShown), 1);
}

TEST_F(AdNetworkManagerTest, ALoadedInterstitialIsShownAtOnce) {
  banner.SetReadiness(AdFormat::Interstitial, Readiness::Always());
  manager->ShowIntersialAd_Network();
  EXPECT_EQ(Count(kInterstitialShown), 1);
  // An ad that is already loaded is shown without a new request to the network.
  EXPECT_EQ(Count(kInterstitialRequested), 0);
}

TEST_F(AdNetworkManagerTest, ALoadedRewardedVideoWaitsToBeAskedForAgain) {
  banner.SetReadiness(AdFormat::RewardedVideo, Readiness::After(2));
  const std::string shown = "ads: banner network shows a rewarded video";
  manager->ShowRewardVideo_Network();
  EXPECT_EQ(banner.requestedUnit(AdFormat::RewardedVideo), "rewarded-1");
  RunFor(2.5);
  EXPECT_TRUE(Logged("rewarded video event Loaded: ready to show"));
  // Unlike an interstitial, a rewarded video that finishes loading stays off screen; the second
  // call below is what shows it.
  EXPECT_EQ(Count(shown), 0);
  manager->ShowRewardVideo_Network();
  EXPECT_EQ(Count(shown), 1);
  RunFor(3.5);
  EXPECT_TRUE(Logged("rewarded video event Rewarded: reward earned"));
}

TEST_F(AdNetworkManagerTest, BannersGoUpAndComeDownByTheirNames) {
  manager->showBanner_Network();
  manager->ShowNativeAds_Network();
  // Placed straight on the network under a name the manager did not use above, because
  // RemoveBanner_Network is expected to take down "mybanner" as well as "defaultBanner".
  banner.ShowBanner("other", BannerSize::Smart, BannerPosition::Bottom, 0, "mybanner");
  const Banner* top = banner.FindBanner("defaultBanner");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->unitId, "banner-1");
  EXPECT_EQ(top->size, BannerSize::Smart);
  EXPECT_EQ(top->position, BannerPosition::TopLeft);
  EXPECT_EQ(top->margin, 0);
  const Banner* native = banner.FindNativeBanner("defaultNativeBanner");
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->unitId, "native-1");
  EXPECT_EQ(native->width, 320);
  EXPECT_EQ(native->height, 280);
  EXPECT_EQ(native->position, BannerPosition::BottomRight);
  EXPECT_EQ(native->margin, 0);
  Frames(1);
  EXPECT_TRUE(Logged("banner event Loaded: defaultBanner"));
  EXPECT_TRUE(Logged("native banner event Loaded: defaultNativeBanner"));

  manager->RemoveBanner_Network();
  EXPECT_EQ(banner.FindBanner("defaultBanner"), nullptr);
  EXPECT_EQ(banner.FindBanner("mybanner"), nullptr);
  // Native banners are looked up and removed separately, so taking down the ordinary ones leaves
  // this one up.
  EXPECT_NE(banner.FindNativeBanner("defaultNativeBanner"), nullptr);
  manager->RemoveNativeAds_Network();
  EXPECT_EQ(banner.FindNativeBanner("defaultNativeBanner"), nullptr);
}

TEST_F(AdNetworkManagerTest, HandsTheVideoNetworksAdsToVideoAds) {
  video.SetReadiness("video", Readiness::Always());
  video.SetReadiness("rewardedVideo", Readiness::Always());
  manager->VideoAd_Intersitial();
  EXPECT_EQ(Count(kVideoShown), 1);
  // Lets the first video end before the next is asked for.
  RunFor(3.5);
  manager->Video_RewardedVideo();
  EXPECT_EQ(Count(kRewardedShown), 1);
  RunFor(3.5);
  // Two videos have played but there is one result line: the plain "video" placement reports no
  // result, the rewarded one does.
  EXPECT_EQ(Count(kShown), 1);

  // Without the video facade there is nothing to hand over to.
  engine.Remove(*ads->GetComponent<VideoAds>());
  Frames(1);
  manager->VideoAd_Intersitial();
  manager->Video_RewardedVideo();
  // Both totals stay at their earlier value of 1, so the two calls showed nothing and did not fail
  // on the absent component.
  EXPECT_EQ(Count(kVideoShown), 1);
  EXPECT_EQ(Count(kRewardedShown), 1);
}

}  // namespace
}  // namespace outbreak
