/*
 * Checks which video placement the facade shows, how it handles the outcome and when it pays cash.
 * Each case sets the readiness and outcome of the two placements, calls one entry point, runs long
 * enough for the ad to end, then compares log counts and the stored cash with their values before
 * the call. The last test loads scenes that bring ads objects of their own and expects the first
 * facade to stay in charge. Placements first runs time forward, because an ad left over from one
 * case would disturb the next.
 */
#include "ads/video_ads.h"

#include <limits>

#include "ads/interstitial_rule.h"
#include "platform/engine/scenes.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/ads/ads_fixture.h"

namespace outbreak {
namespace {

class VideoAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    ads = &AddAds();
    videoAds = ads->GetComponent<VideoAds>();
    Frames(1);
    // The balance that the payout checks start from.
    Prefs::SetInt(keys::Cash, 100);
  }
  // Both placements as a case wants them, with nothing on screen.
  void Placements(Readiness rewarded, AdOutcome outcome, Readiness interstitial) {
    RunFor(3.5);  // whatever the last case showed is over
    video.SetReadiness("rewardedVideo", rewarded);
    video.SetOutcome("rewardedVideo", outcome);
    video.SetReadiness("video", interstitial);
  }
  SceneObject* ads = nullptr;
  VideoAds* videoAds = nullptr;
};

TEST_F(VideoAdsTest, StartsTheVideoNetworkWithItsGameIdAndPublishesItself) {
  EXPECT_EQ(VideoAds::instance.get(), videoAds);
  EXPECT_TRUE(video.initialized());
  EXPECT_EQ(video.gameId(), "1234567");
}

TEST_F(VideoAdsTest, AFreeCashVideoPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    Readiness ready;
    AdOutcome outcome;
    int cash;
    int shown;
  };
  // A video watched to the end adds 200, taking 100 to 300. Skipped and failed ones are shown but
  // leave the balance at 100.
  const Case cases[] = {
      {Readiness::Always(), AdOutcome::Skip, 100, 1},
      {Readiness::Always(), AdOutcome::Fail, 100, 1},
      {Readiness::Never(), AdOutcome::Finish, 100, 0},  // no fallback: nothing else is shown
      {Readiness::Always(), AdOutcome::Finish, 300, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    // The interstitial placement is kept ready on purpose: if the free-cash call did fall back to
    // it, the count of plain videos would rise.
    Placements(c.ready, c.outcome, Readiness::Always());
    // Reset for each case, so a payout in one cannot carry over into the next.
    Prefs::SetInt(keys::Cash, 100);
    const int rewarded = Count(kRewardedShown), interstitials = Count(kVideoShown);
    const int lines = Count(kShown);
    videoAds->RewardedVideoForFreeCash();
    RunFor(3.5);
    EXPECT_EQ(Prefs::GetInt(keys::Cash), c.cash);
    EXPECT_EQ(Count(kRewardedShown) - rewarded, c.shown);
    EXPECT_EQ(Count(kVideoShown), interstitials);
    // A balance above 100 marks the finished case, the one that logs a successful showing.
    EXPECT_EQ(Count(kShown) - lines, c.cash > 100 ? 1 : 0);
  }
}

TEST_F(VideoAdsTest, FreeCashAtTheTopOfTheRangeStaysThere) {
  Placements(Readiness::Always(), AdOutcome::Finish, Readiness::Always());
  // Adding 200 here would pass the 32-bit maximum by 150, so the sum has to be held at the maximum
  // instead of wrapping to a negative balance.
  Prefs::SetInt(keys::Cash, std::numeric_limits<int32_t>::max() - 50);
  videoAds->RewardedVideoForFreeCash();
  RunFor(3.5);
  EXPECT_EQ(Prefs::GetInt(keys::Cash), std::numeric_limits<int32_t>::max());
}

// Each entry point tries the rewarded placement first and goes on to the plain one if that is not
// ready. The table pairs each start with the ad it should show and the result line it should log;
// the shop logs a line only for a finished video.
TEST_F(VideoAdsTest, TheRewardedChainFallsBackAndEachStepHandlesItsOwnResult) {
  using Step = void (*)(VideoAds&);
  // Lambdas without captures convert to plain function pointers, which is what lets the table
  // store them as Step.
  const Step character = [](VideoAds& v) { v.ShowRewardedAdForCharacterSelection(); };
  const Step mainMenu = [](VideoAds& v) { v.ShowRewardedAdForMainMenu(); };
  const Step shop = [](VideoAds& v) { v.RewardedVideoForShopScene(); };
  struct Case {
    const char* name;
    Step step;
    Readiness rewarded;
    AdOutcome outcome;
    const char* shown;  // the placement line, or nothing shown
    const char* line;   // the result's line, or none
  };
  const Readiness ready = Readiness::Always(), never = Readiness::Never();
  const Case cases[] = {
      {"character finished", character, ready, AdOutcome::Finish, kRewardedShown, kShown},
      {"character skipped", character, ready, AdOutcome::Skip, kRewardedShown, kSkipped},
      {"character failed", character, ready, AdOutcome::Fail, kRewardedShown, kFailed},
      {"main menu skipped", mainMenu, ready, AdOutcome::Skip, kRewardedShown, kSkipped},
      {"main menu failed", mainMenu, ready, AdOutcome::Fail, kRewardedShown, kFailed},
      {"shop finished", shop, ready, AdOutcome::Finish, kRewardedShown, kShown},
      {"shop skipped", shop, ready, AdOutcome::Skip, kRewardedShown, nullptr},
      {"shop failed", shop, ready, AdOutcome::Fail, kRewardedShown, nullptr},
      // No rewarded video: down the chain to the interstitial placement, which has no result.
      {"character falls back", character, never, AdOutcome::Finish, kVideoShown, nullptr},
      {"main menu falls back", mainMenu, never, AdOutcome::Finish, kVideoShown, nullptr},
      {"shop falls back", shop, never, AdOutcome::Finish, kVideoShown, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Placements(c.rewarded, c.outcome, Readiness::Always());
    const int rewarded = Count(kRewardedShown), interstitials = Count(kVideoShown);
    // All three result lines are summed, so a result of the wrong kind, or a second one, is caught
    // as well as a missing one.
    const int results = Count(kShown) + Count(kSkipped) + Count(kFailed);
    // The check for null is needed because Count takes a std::string, which must not be built from
    // a null pointer.
    const int line = c.line ? Count(c.line) : 0;
    c.step(*videoAds);
    RunFor(3.5);
    // This compares pointers, not text. It works because the table holds the fixture's own
    // constants; a literal with the same words could compare unequal.
    EXPECT_EQ(Count(kRewardedShown) - rewarded, c.shown == kRewardedShown ? 1 : 0);
    EXPECT_EQ(Count(kVideoShown) - interstitials, c.shown == kVideoShown ? 1 : 0);
    EXPECT_EQ(Count(kShown) + Count(kSkipped) + Count(kFailed) - results, c.line ? 1 : 0);
    if (c.line) {
      EXPECT_EQ(Count(c.line) - line, 1);
    }
    EXPECT_EQ(Prefs::GetInt(keys::Cash), 100) << "only the free-cash video pays";
  }
  // With nothing ready anywhere the chain ends without showing anything.
  Placements(Readiness::Never(), AdOutcome::Finish, Readiness::Never());
  const int shown = Count(kRewardedShown) + Count(kVideoShown);
  videoAds->ShowRewardedAdForCharacterSelection();
  RunFor(3.5);
  // The total is unchanged, so the chain stops after its last placement.
  EXPECT_EQ(Count(kRewardedShown) + Count(kVideoShown), shown);
}

TEST_F(VideoAdsTest, SurvivesSceneLoadsAndAScenesOwnAdsObjectRemovesItself) {
  SceneRegistry::Add("WithAds", [](std::string_view, Engine& e, SceneObject& stage, std::string*) {
    e.CreateObject("Street", &stage);
    SceneObject& own = e.CreateObject("Ads", &stage);
    // An id different from the first facade's "interstitial-1", so the final request reveals which
    // of the two managers made it.
    own.AddComponent<AdNetworkManager>().interstitialID = "interstitial-2";
    own.AddComponent<VideoAds>();
    return true;
  });
  AdNetworkManager* manager = ads->GetComponent<AdNetworkManager>();
  // Stands in the starting scene and must be gone after the load, which shows that the scene
  // really was replaced while the ads object lived on.
  engine.CreateObject("OldStreet");
  // The second visit loads the scene over itself and brings in another duplicate, so removal has
  // to work more than once.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    engine.LoadScene("WithAds");
    Frames(3);
    ASSERT_EQ(engine.sceneName(), "WithAds");
    EXPECT_EQ(engine.FindPath("/OldStreet"), nullptr);
    // Comparing the whole list proves that the scene's own copy is gone and that the survivor is
    // the original component.
    EXPECT_EQ(engine.FindComponentsOf<VideoAds>(), std::vector<VideoAds*>{videoAds});
    EXPECT_EQ(VideoAds::instance.get(), videoAds);
    EXPECT_EQ(AdNetworkManager::instance.get(), manager);
  }
  // The duplicates were removed without starting the video network again.
  EXPECT_EQ(Count("ads: video network initialised"), 1);
  // The interstitials of the rest of the launch still go through the first facade.
  video.SetReadiness("video", Readiness::Never());
  // With the plain video not ready, the rule turns to the banner network, where the requested unit
  // can be read back.
  AskForInterstitial();
  EXPECT_EQ(banner.requestedUnit(AdFormat::Interstitial), "interstitial-1");
}

}  // namespace
}  // namespace outbreak
