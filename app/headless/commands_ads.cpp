// ads banner|video PLACEMENT ready [SECONDS] | notready | finish | skip | fail
//
// Sets how the simulated ad networks behave from this line on: a placement is ready now, ready
// after some seconds of real time, or never; its ads are watched to the end, skipped, or fail to
// play. The banner network's placements are "interstitial" and "rewardedVideo"; the video
// network's are those its settings name ("video", "rewardedVideo").
#include <optional>

#include "app/headless/driver_commands.h"
#include "app/headless/script_values.h"
#include "platform/services/banner_ad_network.h"
#include "platform/services/video_ad_network.h"

namespace outbreak {
namespace {

// What one line asks of a placement: a readiness or an outcome.
struct AdChange {
  std::optional<Readiness> readiness;
  AdOutcome outcome = AdOutcome::Finish;
};

StepResult ReadChange(DriverCall& call, AdChange* out) {
  const Token& what = call.args[2];
  const bool seconds = call.args.size() == 4;
  if (!what.quoted && what.text == "ready") {
    out->readiness = Readiness::Always();
    if (!seconds) return StepResult::Ok();
    double after = 0;
    const Token& token = call.args[3];
    if (token.quoted || !ParseSeconds(token.text, &after) || after > kMaxAdSeconds)
      return StepResult::Error("expected seconds from 0 to 86400 after ready, found " +
                               Quoted(token.text));
    out->readiness = Readiness::After(after);
    return StepResult::Ok();
  }
  if (seconds) return StepResult::Error("only ready takes a number of seconds");
  if (!what.quoted && what.text == "notready") {
    out->readiness = Readiness::Never();
    return StepResult::Ok();
  }
  if (what.quoted || !ParseAdOutcome(what.text, &out->outcome))
    return StepResult::Error("expected ready, notready, finish, skip or fail, found " +
                             Quoted(what.text));
  return StepResult::Ok();
}

StepResult BannerNetwork(const Token& placement, const AdChange& change) {
  AdFormat format;
  if (!placement.quoted && placement.text == "interstitial")
    format = AdFormat::Interstitial;
  else if (!placement.quoted && placement.text == "rewardedVideo")
    format = AdFormat::RewardedVideo;
  else
    return StepResult::Error("the banner network has interstitial and rewardedVideo, not " +
                             Quoted(placement.text));
  BannerAdNetwork& network = BannerAdNetwork::Instance();
  if (change.readiness)
    network.SetReadiness(format, *change.readiness);
  else
    network.SetOutcome(format, change.outcome);
  return StepResult::Ok();
}

StepResult VideoNetwork(const Token& placement, const AdChange& change) {
  VideoAdNetwork& network = VideoAdNetwork::Instance();
  if (!network.HasPlacement(placement.text))
    return StepResult::Error("the video network has " + network.PlacementNames() + ", not " +
                             Quoted(placement.text));
  if (change.readiness)
    network.SetReadiness(placement.text, *change.readiness);
  else
    network.SetOutcome(placement.text, change.outcome);
  return StepResult::Ok();
}

StepResult Ads(DriverCall& call) {
  AdChange change;
  if (StepResult r = ReadChange(call, &change); !r.ok()) return r;
  const Token& network = call.args[0];
  if (!network.quoted && network.text == "banner") return BannerNetwork(call.args[1], change);
  if (!network.quoted && network.text == "video") return VideoNetwork(call.args[1], change);
  return StepResult::Error("expected the banner or the video network, found " +
                           Quoted(network.text));
}

[[maybe_unused]] const bool added = DriverCommands::Add(
    "ads",
    {3, 4, "ads banner|video PLACEMENT ready [SECONDS] | notready | finish | skip | fail", Ads, true});

}  // namespace
}  // namespace outbreak
