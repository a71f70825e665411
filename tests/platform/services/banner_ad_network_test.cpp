/*
 * Checks the banner network's requests, shows, named banners and events. The fixture listens to
 * all four ad formats, writes each event as a line of format and name, and initialises the
 * network. Calls change the network's state at once, but their events arrive from the frame loop,
 * so a test must run frames before it compares the lines. Times in the tests lie just before or
 * after a load or a close, and so depend on the readiness set in SetUp.
 */
#include "platform/services/banner_ad_network.h"

#include <string>
#include <vector>

#include "platform/engine/time.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class BannerNetworkTest : public LaunchFixture {
 protected:
  BannerAdNetwork& network = BannerAdNetwork::Instance();
  SceneObject& owner = engine.CreateObject("Owner");
  std::vector<std::string> events;  // "Interstitial Loaded"

  void SetUp() override {
    const std::pair<AdFormat, const char*> formats[] = {{AdFormat::Banner, "Banner"},
                                                        {AdFormat::Interstitial, "Interstitial"},
                                                        {AdFormat::RewardedVideo, "RewardedVideo"},
                                                        {AdFormat::NativeBanner, "NativeBanner"}};
    // The name is copied into a string of the lambda's own, since a structured binding cannot be
    // captured directly in C++17.
    for (auto [format, name] : formats)
      network.AddEventHandler(format, owner.anchor(),
                              [this, name = std::string(name)](const AdEvent& e) {
                                events.push_back(name + " " + e.name());
                              });
    // With a two-second wait, nothing is loaded at the start and a test has to request an ad or
    // change the readiness itself.
    network.SetReadiness(AdFormat::Interstitial, Readiness::After(2));
    network.SetReadiness(AdFormat::RewardedVideo, Readiness::After(2));
    network.Initialize({});
  }
  using Events = std::vector<std::string>;
};

// The load is due 2 s after the first request: not there at 1.9, there at 2.1. Had the second
// request started the wait again, it would be due only at 3.9. The paused time scale does not hold
// it up.
TEST_F(BannerNetworkTest, ARequestedInterstitialLoadsOnTheFrameLoopEvenWhilePaused) {
  network.RequestInterstitial("unit-1");
  EXPECT_EQ(network.requestedUnit(AdFormat::Interstitial), "unit-1");
  Time::SetTimeScale(kPausedTimeScale);
  RunFor(1.9);
  EXPECT_FALSE(network.IsInterstitialLoaded());
  network.RequestInterstitial("unit-1");  // asked again while it loads: still one load
  RunFor(0.2);
  EXPECT_TRUE(network.IsInterstitialLoaded());
  EXPECT_EQ(events, Events{"Interstitial Loaded"});
}

// A reward comes only with Finish. Skip still opens and closes the ad, and for an interstitial
// looks the same as Finish. Fail gives a single event, with neither Opened nor Closed.
TEST_F(BannerNetworkTest, WhatAShowComesTo) {
  struct Case {
    AdFormat format;
    AdOutcome outcome;
    Events events;
  };
  const Case cases[] = {
      {AdFormat::Interstitial, AdOutcome::Finish, {"Interstitial Opened", "Interstitial Closed"}},
      {AdFormat::Interstitial, AdOutcome::Skip, {"Interstitial Opened", "Interstitial Closed"}},
      {AdFormat::Interstitial, AdOutcome::Fail, {"Interstitial FailedToShow"}},
      {AdFormat::RewardedVideo,
       AdOutcome::Finish,
       {"RewardedVideo Opened", "RewardedVideo Rewarded", "RewardedVideo Closed"}},
      {AdFormat::RewardedVideo, AdOutcome::Skip, {"RewardedVideo Opened", "RewardedVideo Closed"}},
      {AdFormat::RewardedVideo, AdOutcome::Fail, {"RewardedVideo FailedToShow"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    const bool rewarded = c.format == AdFormat::RewardedVideo;
    network.SetOutcome(c.format, c.outcome);
    network.SetReadiness(c.format, Readiness::Always());
    events.clear();
    rewarded ? network.ShowRewardedVideo() : network.ShowInterstitial();
    // True as soon as the call returns, before any event, even for a show that is going to fail.
    EXPECT_TRUE(network.showing());
    // Long enough for the ad to run to its end and close.
    RunFor(3.1);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(network.showing());
    // Always ready: the next one is there as this one closes, without a Loaded of its own.
    EXPECT_TRUE(rewarded ? network.IsRewardedVideoLoaded() : network.IsInterstitialLoaded());
  }
}

TEST_F(BannerNetworkTest, AShowThatCannotPlayFails) {
  // This show is judged by what is loaded now. Making the interstitial ready on the next line does
  // not save it, and its failure is still the first event to arrive.
  network.ShowInterstitial();  // nothing loaded
  network.SetReadiness(AdFormat::Interstitial, Readiness::Always());
  network.SetReadiness(AdFormat::RewardedVideo, Readiness::Always());
  network.ShowInterstitial();
  network.ShowRewardedVideo();  // the interstitial is on screen
  EXPECT_TRUE(events.empty()) << "the network answers from the frame loop, never from a call";
  Frames(1);
  EXPECT_EQ(events, (Events{"Interstitial FailedToShow", "Interstitial Opened",
                            "RewardedVideo FailedToShow"}));
  EXPECT_TRUE(network.IsRewardedVideoLoaded()) << "a refused show keeps its ad";
}

TEST_F(BannerNetworkTest, ReadinessDecidesWhatARequestComesTo) {
  network.SetReadiness(AdFormat::RewardedVideo, Readiness::Never());
  network.RequestRewardedVideo("unit-2");
  Frames(1);
  EXPECT_EQ(events, Events{"RewardedVideo FailedToLoad"});

  // A request waiting for its load follows a change of readiness.
  events.clear();
  network.RequestInterstitial("unit-1");
  RunFor(1);
  // The wait starts again from the change: 1 s has passed, so the load is due at 1 + 5 = 6 s.
  // Nothing has come at 5.5 s, where a wait counted from the request would have ended at 5; by 6.5
  // s it is there.
  network.SetReadiness(AdFormat::Interstitial, Readiness::After(5));
  RunFor(4.5);
  EXPECT_TRUE(events.empty());
  RunFor(1);
  EXPECT_EQ(events, Events{"Interstitial Loaded"});

  events.clear();
  network.ShowInterstitial();
  network.RequestInterstitial("unit-1");
  // The request made during the show fails while the ad is still on screen, so its event falls
  // between Opened and Closed.
  network.SetReadiness(AdFormat::Interstitial, Readiness::Never());
  RunFor(4);
  EXPECT_EQ(events,
            (Events{"Interstitial Opened", "Interstitial FailedToLoad", "Interstitial Closed"}));
}

TEST_F(BannerNetworkTest, AnAlwaysReadyAdAskedForWhileOnScreenArrivesAsItCloses) {
  network.SetReadiness(AdFormat::Interstitial, Readiness::Always());
  network.ShowInterstitial();
  // It is this request that earns the Loaded event; in WhatAShowComesTo the next ad is just as
  // ready, but nobody asked for it and no event is sent. The event waits until after Closed.
  network.RequestInterstitial("unit-1");
  RunFor(3.1);
  EXPECT_EQ(events, (Events{"Interstitial Opened", "Interstitial Closed", "Interstitial Loaded"}));
}

TEST_F(BannerNetworkTest, HandlersOfAnOwnerThatIsGoneAreNotCalled) {
  // The handlers were added with the owner's anchor and end with the owner. The network itself
  // goes on and finishes the load.
  engine.Remove(owner);
  network.RequestInterstitial("unit-1");
  Frames(1);  // the owner goes at the end of this frame, before the load
  RunFor(2.5);
  EXPECT_TRUE(network.IsInterstitialLoaded());
  EXPECT_TRUE(events.empty());
}

// Showing a banner under a name already taken replaces the old one, while a native banner may use
// the same name beside it.
TEST_F(BannerNetworkTest, BannersByName) {
  network.ShowBanner("b-1", BannerSize::Smart, BannerPosition::TopLeft, 0, "defaultBanner");
  network.ShowBanner("b-2", BannerSize::Smart, BannerPosition::Bottom, 4, "defaultBanner");
  network.ShowNativeBanner("n-1", 320, 280, BannerPosition::BottomRight, 0, "defaultBanner");
  ASSERT_NE(network.FindBanner("defaultBanner"), nullptr);
  EXPECT_EQ(network.FindBanner("defaultBanner")->unitId, "b-2");  // replaced under its name
  EXPECT_EQ(network.FindBanner("defaultBanner")->margin, 4);
  // Banners and native banners keep their names apart.
  network.RemoveNativeBanner("defaultBanner");
  EXPECT_NE(network.FindBanner("defaultBanner"), nullptr);
  EXPECT_EQ(network.FindNativeBanner("defaultBanner"), nullptr);
  network.RemoveBanner("defaultBanner");
  EXPECT_EQ(network.FindBanner("defaultBanner"), nullptr);
  // All three Loaded events still arrive, although the first banner was replaced and the others
  // were removed before this frame.
  Frames(1);
  EXPECT_EQ(events, (Events{"Banner Loaded", "Banner Loaded", "NativeBanner Loaded"}));
}

// Starts its own launch, because the fixture would have initialised the network already.
TEST(BannerNetworkStartTest, NothingWorksBeforeTheNetworkIsInitialised) {
  Launch launch;
  BannerAdNetwork& network = BannerAdNetwork::Instance();
  std::vector<std::string> messages;
  SceneObject& owner = launch.engine().CreateObject("Owner");
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial})
    network.AddEventHandler(f, owner.anchor(), [&](const AdEvent& e) {
      messages.push_back(std::string(e.name()) + ": " + e.message);
    });
  // Readiness does not help before initialisation: the request and the show below both fail all
  // the same.
  network.SetReadiness(AdFormat::Interstitial, Readiness::Always());
  network.RequestInterstitial("unit-1");
  network.ShowInterstitial();
  network.ShowBanner("b-1", BannerSize::Smart, BannerPosition::TopLeft, 0, "defaultBanner");
  launch.Frames(1);
  // Failures are reported in the order of the calls, one for each: the request, the show, then the
  // banner.
  EXPECT_EQ(messages, (std::vector<std::string>{"FailedToLoad: the network is not initialised",
                                                "FailedToShow: the network is not initialised",
                                                "FailedToLoad: the network is not initialised"}));
  // The refused banner is not kept under its name either.
  EXPECT_EQ(network.FindBanner("defaultBanner"), nullptr);
}

}  // namespace
}  // namespace outbreak
