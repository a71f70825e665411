#pragma once
// The video network, simulated: placements by name ("video", "rewardedVideo") that are ready or
// not, and a show whose result (failed, skipped, finished) comes back once the simulated ad is
// over, on the main thread (sdk_events.h).
//
// Its settings (ad_settings.h) name the placements, say how long each takes to be ready after
// start-up and after each of its ads, and what the player does with an ad. Nothing is ready before
// the network is initialised, or while one of its ads is on screen. A show that cannot play (not
// initialised, no such placement, not ready, another ad on screen) fails; so does one whose
// outcome is "fail", at once rather than after the ad's time.
//
// Its shows are lines of the engine log, which scenario scripts match:
//   ads: video network initialised
//   ads: video network shows "PLACEMENT"
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/ad_settings.h"

namespace outbreak {

enum class ShowResult { Failed, Skipped, Finished };

const char* ShowResultName(ShowResult result);

class VideoAdNetwork {
 public:
  // The network's one instance; every launch starts it afresh from AdSettings::Current().
  static VideoAdNetwork& Instance();

  // Again after the first time changes nothing.
  void Initialize(std::string gameId);
  bool initialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }

  // The default placement, and any by name.
  bool IsReady() const { return IsReady(defaultPlacement_); }
  bool IsReady(std::string_view placement) const;
  void Show(std::string_view placement) { Show(placement, {}); }
  void Show(std::string_view placement, std::function<void(ShowResult)> onResult);
  bool showing() const { return showing_; }

  // The simulation's controls (the driver's `ads` command); false for a placement the network
  // does not have. Readiness takes effect at once: ready now, never, or after the seconds.
  bool SetReadiness(std::string_view placement, Readiness readiness);
  bool SetOutcome(std::string_view placement, AdOutcome outcome);
  bool HasPlacement(std::string_view placement) const { return placements_.contains(placement); }
  // "video, rewardedVideo": for messages about a placement it does not have.
  std::string PlacementNames() const;

  static void ResetClassState();

 private:
  struct Placement {
    PlacementSettings settings;
    bool ready = false;
    uint64_t generation = 0;  // a readiness posted under an older one is void
  };

  VideoAdNetwork();
  void Reset(const VideoNetworkSettings& settings);
  void BecomeReady(const std::string& name, Placement& placement);
  void Finish(const std::string& name, ShowResult result,
              const std::function<void(ShowResult)>& onResult);

  bool initialized_ = false;
  std::string gameId_;
  std::string defaultPlacement_;
  double adSeconds_ = 3;
  bool showing_ = false;
  std::map<std::string, Placement, std::less<>> placements_;
};

}  // namespace outbreak
