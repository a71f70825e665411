/*
 * Parses ad settings from JSON, expects a refused text to give a message that says where it is
 * wrong and to leave the output untouched, and starts launches to see the ad networks take their
 * state from the settings in use. Those settings are set through AdSettings::Use and outlast a
 * launch, so the last test keeps a copy and puts it back. The Parse helper names its text
 * ads.json, which is why the messages begin with that.
 */
#include "platform/services/ad_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/launch.h"
#include "platform/services/banner_ad_network.h"
#include "platform/services/video_ad_network.h"

namespace outbreak {
namespace {

bool Parse(const std::string& text, AdSettings* out, std::string* error) {
  return AdSettings::Parse(text, "ads.json", out, error);
}

TEST(AdSettingsTest, ReadsEveryKindOfReadinessAndOutcome) {
  AdSettings s;
  std::string error;
  // Readiness takes three forms: true becomes Always, false becomes Never, and a number such as
  // 2.5 becomes After with that many seconds.
  ASSERT_TRUE(Parse(R"({
    "bannerNetwork": {"testDevices": ["DEVICE-A"], "adSeconds": 0.5,
                      "interstitial": {"ready": true, "outcome": "skip"},
                      "rewardedVideo": {"ready": false}},
    "videoNetwork": {"defaultPlacement": "intro", "adSeconds": 4,
                     "placements": {"intro": {"ready": 2.5, "outcome": "fail"}}}
  })",
                    &s, &error))
      << error;
  EXPECT_EQ(s.bannerNetwork.testDevices, std::vector<std::string>{"DEVICE-A"});
  EXPECT_DOUBLE_EQ(s.bannerNetwork.adSeconds, 0.5);
  EXPECT_EQ(s.bannerNetwork.interstitial.ready.kind, Readiness::Kind::Always);
  EXPECT_EQ(s.bannerNetwork.interstitial.outcome, AdOutcome::Skip);
  EXPECT_EQ(s.bannerNetwork.rewardedVideo.ready.kind, Readiness::Kind::Never);
  EXPECT_EQ(s.bannerNetwork.rewardedVideo.outcome, AdOutcome::Finish);  // left out: the default
  // The file's placements are the network's whole list.
  ASSERT_EQ(s.videoNetwork.placements.size(), 1u);
  const PlacementSettings& intro = s.videoNetwork.placements.at("intro");
  EXPECT_EQ(intro.ready.kind, Readiness::Kind::After);
  EXPECT_DOUBLE_EQ(intro.ready.seconds, 2.5);
  EXPECT_EQ(intro.outcome, AdOutcome::Fail);
}

TEST(AdSettingsTest, RefusesWhatIsNotASettingsFileSayingWhere) {
  // A slash path leads to the wrong value, counting list items from 0, so "testDevices/1" is the
  // 7. A text that is not JSON gets a line and column instead: the first row has 19 characters, so
  // the missing rest is reported at column 20. 1e400 overflows a double and fails in the JSON
  // parser, while 1e9 parses and fails the range test. The last row replaces the placement list,
  // which leaves the default "video" without an entry.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bannerNetwork": {)", "ads.json: invalid JSON at line 1, column 20"},
      {"{\"bannerNetwork\":\n {\"adSeconds\":1e400}}",
       "ads.json: invalid JSON at line 2, column 19: number overflow parsing '1e400'"},
      {R"([])", "ads.json: expected an object, found an array"},
      {R"({"banerNetwork": {}})", "ads.json: /banerNetwork: unknown key \"banerNetwork\""},
      {R"({"bannerNetwork": {"adSeconds": -1}})",
       "ads.json: /bannerNetwork/adSeconds: expected seconds from 0 to 86400, found -1"},
      {R"({"bannerNetwork": {"interstitial": {"ready": 1e9}}})",
       "ads.json: /bannerNetwork/interstitial/ready: expected seconds from 0 to 86400"},
      {R"({"bannerNetwork": {"interstitial": {"ready": "soon"}}})",
       "ads.json: /bannerNetwork/interstitial/ready: expected true, false or a number of seconds"},
      {R"({"videoNetwork": {"placements": {"video": {"outcome": "watch"}}}})",
       "ads.json: /videoNetwork/placements/video/outcome: expected \"finish\", \"skip\" or "
       "\"fail\""},
      {R"({"bannerNetwork": {"testDevices": ["A", 7]}})",
       "ads.json: /bannerNetwork/testDevices/1: expected a text, found 7"},
      {R"({"videoNetwork": {"placements": {"rewardedVideo": {}}}})",
       "ads.json: the video network's default placement \"video\" is not one of its placements"},
  };
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    AdSettings s;
    s.bannerNetwork.adSeconds = 42;
    std::string error;
    EXPECT_FALSE(Parse(text, &s, &error));
    // rfind from position 0 can match at the start only, so a row may give just the beginning of
    // the message.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    EXPECT_DOUBLE_EQ(s.bannerNetwork.adSeconds, 42);  // untouched by a refused file
  }
}

TEST(AdSettingsTest, AMissingFileIsToldByName) {
  AdSettings s;
  std::string error;
  EXPECT_FALSE(AdSettings::Load("/nonexistent/ads.json", &s, &error));
  EXPECT_EQ(error, "/nonexistent/ads.json: cannot read the ad settings");
}

// Not a launch fixture: the settings must be in use before the launch starts.
TEST(AdSettingsTest, EveryLaunchStartsItsNetworksFromTheSettingsInUse) {
  const AdSettings saved = AdSettings::Current();
  AdSettings s;
  s.bannerNetwork.interstitial.ready = Readiness::Always();
  s.bannerNetwork.testDevices = {"DEVICE-A"};
  s.videoNetwork.placements["video"].ready = Readiness::Never();
  s.videoNetwork.placements["rewardedVideo"].ready = Readiness::Always();
  AdSettings::Use(s);
  {
    Launch launch;
    BannerAdNetwork& banner = BannerAdNetwork::Instance();
    banner.Initialize(BannerAdNetwork::DefaultProperties());
    EXPECT_EQ(banner.properties().testDevices, std::vector<std::string>{"DEVICE-A"});
    EXPECT_TRUE(banner.IsInterstitialLoaded());
    VideoAdNetwork& video = VideoAdNetwork::Instance();
    video.Initialize("1234567");
    // Frames pass before the video network is asked, so a false answer for "video" comes from its
    // readiness, not from asking too early.
    launch.Frames(120);
    // Without a name the default placement is asked, here "video".
    EXPECT_FALSE(video.IsReady());
    EXPECT_TRUE(video.IsReady("rewardedVideo"));
    video.SetReadiness("video", Readiness::Always());
  }
  // Put back before the second launch, because a launch starts its networks from whatever settings
  // are in use.
  AdSettings::Use(saved);
  {
    // A new launch forgets what the last one did to its networks.
    Launch launch;
    EXPECT_FALSE(BannerAdNetwork::Instance().initialized());
    EXPECT_FALSE(BannerAdNetwork::Instance().IsInterstitialLoaded());
    EXPECT_FALSE(VideoAdNetwork::Instance().initialized());
    EXPECT_TRUE(BannerAdNetwork::Instance().properties().testDevices.empty());
  }
}

}  // namespace
}  // namespace outbreak
