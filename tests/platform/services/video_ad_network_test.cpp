/*
 * Takes the ad network through readiness, showing and results by letting frames run. The network
 * is one instance for the process; a test sets readiness and outcome on it, initialises it, shows
 * an ad and then moves time forward until the callback has stored its result in the fixture.
 */
#include "platform/services/video_ad_network.h"

#include <optional>

#include "platform/engine/time.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class VideoNetworkTest : public LaunchFixture {
 protected:
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  // Empty until a callback has run, which tells "no result yet" apart from a failed show.
  std::optional<ShowResult> result;

  void ShowRewarded() {
    // Cleared first, so the result of an earlier ad cannot pass for that of this one.
    result.reset();
    network.Show("rewardedVideo", [this](ShowResult r) { result = r; });
  }
};

TEST_F(VideoNetworkTest, PlacementsBecomeReadyAsTheirReadinessSays) {
  network.SetReadiness("video", Readiness::Always());
  network.SetReadiness("rewardedVideo", Readiness::After(1));
  EXPECT_FALSE(network.IsReady("video")) << "nothing is ready before the network starts";
  network.Initialize("1234567");
  EXPECT_TRUE(network.IsReady("video"));
  EXPECT_TRUE(network.IsReady()) << "the default placement is \"video\"";
  EXPECT_FALSE(network.IsReady("rewardedVideo"));
  Time::SetTimeScale(kPausedTimeScale);  // real time: the pause does not hold ads back
  // The second of After(1) counts from Initialize: at 0.9 the placement is still waiting, at 1.1
  // it is ready.
  RunFor(0.9);
  EXPECT_FALSE(network.IsReady("rewardedVideo"));
  RunFor(0.2);
  EXPECT_TRUE(network.IsReady("rewardedVideo"));
  network.SetReadiness("rewardedVideo", Readiness::Never());
  EXPECT_FALSE(network.IsReady("rewardedVideo"));
  RunFor(5);
  EXPECT_FALSE(network.IsReady("rewardedVideo"));
  EXPECT_FALSE(network.IsReady("intro")) << "a placement the network does not have";
  EXPECT_FALSE(network.SetReadiness("intro", Readiness::Always()));
}

TEST_F(VideoNetworkTest, AShowsResultComesAfterTheAdAndTheAdsComeBack) {
  struct Case {
    AdOutcome outcome;
    ShowResult result;
    // Seconds from the show to its result; 0 stands for a failure, which comes without an ad being
    // played.
    double resultAfter;
  };
  const Case cases[] = {
      {AdOutcome::Finish, ShowResult::Finished, 3},
      {AdOutcome::Skip, ShowResult::Skipped, 3},
      {AdOutcome::Fail, ShowResult::Failed, 0},
  };
  network.Initialize("1234567");
  for (const Case& c : cases) {
    SCOPED_TRACE(ShowResultName(c.result));
    network.SetReadiness("video", Readiness::Always());
    network.SetReadiness("rewardedVideo", Readiness::Always());
    network.SetOutcome("rewardedVideo", c.outcome);
    ShowRewarded();
    EXPECT_FALSE(network.IsReady("video")) << "nothing is ready while an ad is on screen";
    if (c.resultAfter > 0) {
      // Stops at 2.9 seconds, just short of the ad's end; the 0.2 that follow pass it at 3.1.
      RunFor(c.resultAfter - 0.1);
      EXPECT_FALSE(result.has_value());
    }
    RunFor(0.2);
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(network.IsReady("rewardedVideo"));
    EXPECT_TRUE(network.IsReady("video"));
  }
  // Ready some seconds after each of its ads.
  network.SetReadiness("rewardedVideo", Readiness::After(2));
  // Lets the two-second wait run out, so that the next show finds the placement ready.
  RunFor(2.1);
  network.SetOutcome("rewardedVideo", AdOutcome::Finish);
  ShowRewarded();
  RunFor(3.1);
  EXPECT_EQ(result, ShowResult::Finished);
  // The wait starts again when the ad ends at 3 seconds. At 3.1 the placement is not ready; at 5.1
  // it is.
  EXPECT_FALSE(network.IsReady("rewardedVideo"));
  RunFor(2);
  EXPECT_TRUE(network.IsReady("rewardedVideo"));
}

TEST_F(VideoNetworkTest, AShowThatCannotPlayFailsOnTheNextFrame) {
  ShowRewarded();  // not initialised
  EXPECT_FALSE(result.has_value()) << "the result comes from the frame loop, never from the call";
  Frames(1);
  EXPECT_EQ(result, ShowResult::Failed);

  network.SetReadiness("rewardedVideo", Readiness::Never());
  network.Initialize("1234567");
  ShowRewarded();  // not ready
  Frames(1);
  EXPECT_EQ(result, ShowResult::Failed);

  network.SetReadiness("video", Readiness::Always());
  network.SetReadiness("rewardedVideo", Readiness::Always());
  network.Show("video");
  ShowRewarded();  // another ad is on screen
  Frames(1);
  EXPECT_EQ(result, ShowResult::Failed);
  // The refused show leaves the ad already on screen running.
  EXPECT_TRUE(network.showing());
}

// A second Initialize with another id keeps the first id, and the ad on screen still delivers its
// result.
TEST_F(VideoNetworkTest, StartingAgainChangesNothing) {
  network.SetReadiness("rewardedVideo", Readiness::Always());
  network.Initialize("1234567");
  ShowRewarded();
  network.Initialize("7654321");
  EXPECT_EQ(network.gameId(), "1234567");
  EXPECT_TRUE(network.showing());
  RunFor(3.1);
  EXPECT_EQ(result, ShowResult::Finished);
}

}  // namespace
}  // namespace outbreak
