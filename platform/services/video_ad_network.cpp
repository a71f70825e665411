/*
 * Simulates an ad network as a small state machine: Initialize starts the readiness of the
 * placements, Show takes one and holds the screen, and Finish frees the screen and starts the
 * readiness again. Waits and results travel through SdkEvents, so a result callback never runs
 * inside Show itself. A generation number per placement tells a current readiness event from an
 * outdated one.
 */
#include "platform/services/video_ad_network.h"

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"
#include "platform/services/sdk_events.h"

namespace outbreak {

namespace {
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&VideoAdNetwork::ResetClassState), true);
}  // namespace

const char* ShowResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      return "Failed";
    case ShowResult::Skipped:
      return "Skipped";
    case ShowResult::Finished:
      return "Finished";
  }
  return "?";
}

VideoAdNetwork::VideoAdNetwork() {
  Reset(AdSettings::Current().videoNetwork);
}

VideoAdNetwork& VideoAdNetwork::Instance() {
  static VideoAdNetwork network;
  return network;
}

void VideoAdNetwork::ResetClassState() {
  Instance().Reset(AdSettings::Current().videoNetwork);
}

// Generations start again from 0 here, so readiness events of an earlier launch must be gone from
// SdkEvents before the next Initialize; otherwise an old number could match a new one.
void VideoAdNetwork::Reset(const VideoNetworkSettings& settings) {
  initialized_ = false;
  gameId_.clear();
  defaultPlacement_ = settings.defaultPlacement;
  adSeconds_ = settings.adSeconds;
  showing_ = false;
  placements_.clear();
  for (const auto& [name, placement] : settings.placements) placements_[name].settings = placement;
}

void VideoAdNetwork::Initialize(std::string gameId) {
  if (initialized_) return;
  initialized_ = true;
  gameId_ = std::move(gameId);
  Log::Write("ads: video network initialised");
  for (auto& [name, placement] : placements_) BecomeReady(name, placement);
}

// Always makes the placement ready at once, After posts an event for later, and any other kind
// leaves it not ready. Each call raises the generation: if a wait posted as 1 is replaced by one
// posted as 2, the first event finds 2 and does nothing.
void VideoAdNetwork::BecomeReady(const std::string& name, Placement& placement) {
  const uint64_t generation = ++placement.generation;
  const Readiness& ready = placement.settings.ready;
  placement.ready = ready.kind == Readiness::Kind::Always;
  if (ready.kind != Readiness::Kind::After) return;
  // The event holds a copy of the name and looks the placement up again, because Reset may have
  // emptied the map meanwhile.
  SdkEvents::Post(ready.seconds, [this, name, generation] {
    auto it = placements_.find(name);
    if (it != placements_.end() && it->second.generation == generation) it->second.ready = true;
  });
}

bool VideoAdNetwork::IsReady(std::string_view placement) const {
  if (!initialized_ || showing_) return false;
  auto it = placements_.find(placement);
  return it != placements_.end() && it->second.ready;
}

void VideoAdNetwork::Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
  auto it = placements_.find(placement);
  // IsReady is true only for a placement that exists, so the iterator may be dereferenced after
  // this check.
  if (!IsReady(placement)) {
    if (onResult) SdkEvents::Post(0, [onResult] { onResult(ShowResult::Failed); });
    return;
  }
  const std::string& name = it->first;
  Placement& shown = it->second;
  shown.ready = false;
  ++shown.generation;
  showing_ = true;
  Log::Write("ads: video network shows \"" + name + "\"");
  // The outcome is fixed when the ad starts; SetOutcome during the ad counts for the next one. A
  // skipped ad still takes the full adSeconds_.
  const AdOutcome outcome = shown.settings.outcome;
  const ShowResult result = outcome == AdOutcome::Fail   ? ShowResult::Failed
                            : outcome == AdOutcome::Skip ? ShowResult::Skipped
                                                         : ShowResult::Finished;
  SdkEvents::Post(outcome == AdOutcome::Fail ? 0 : adSeconds_,
                  [this, name, result, onResult] { Finish(name, result, onResult); });
}

// The screen is freed and the next wait started before the callback runs, so the callback can show
// another ready placement straight away.
void VideoAdNetwork::Finish(const std::string& name, ShowResult result,
                            const std::function<void(ShowResult)>& onResult) {
  showing_ = false;
  if (auto it = placements_.find(name); it != placements_.end()) BecomeReady(name, it->second);
  if (onResult) onResult(result);
}

bool VideoAdNetwork::SetReadiness(std::string_view placement, Readiness readiness) {
  auto it = placements_.find(placement);
  if (it == placements_.end()) return false;
  it->second.settings.ready = readiness;
  // Before Initialize the setting is only stored, and Initialize applies it. A wait set during
  // this placement's ad starts over in Finish: 5 seconds set one second into a 3-second ad end at
  // second 8, not 6.
  if (initialized_) BecomeReady(it->first, it->second);
  return true;
}

bool VideoAdNetwork::SetOutcome(std::string_view placement, AdOutcome outcome) {
  auto it = placements_.find(placement);
  if (it == placements_.end()) return false;
  it->second.settings.outcome = outcome;
  return true;
}

std::string VideoAdNetwork::PlacementNames() const {
  std::string names;
  for (const auto& [name, placement] : placements_) names += (names.empty() ? "" : ", ") + name;
  return names;
}

}  // namespace outbreak
