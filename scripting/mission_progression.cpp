/*
 * Counts progress steps while a repeating call runs and completes the objective once the count
 * passes 98. The first trigger step with the player inside starts the call, ProgressIncrement
 * raises the count and the bar, and a later trigger step notices the full count and runs Complete.
 * The count is stored in the preferences when the player leaves and read back in OnStart, so it
 * outlives a restart. The bar and the panel belong to GameStateManager and are looked up at each
 * use.
 */
#include "scripting/mission_progression.h"

#include <limits>

#include "levelplay/game_state_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/reflect.h"
#include "platform/engine/value.h"
#include "platform/ui/slider.h"
#include "profile/prefs_manager.h"
#include "scripting/checkpoint_manager.h"
#include "scripting/enable_object.h"

namespace outbreak {

namespace {
// The test is strictly greater, so the 99th step completes: from zero that is one second plus 98
// times wait.
constexpr int kCompleteAbove = 98;
constexpr float kFirstStep = 1;
// The wave managers sit above scripting, so the zone reaches the one it guards by names.
constexpr std::string_view kWaveManager = "EnemyManager";
constexpr std::string_view kStopStream = "StopUnlimitedZombies";

}  // namespace

// Gives null when the manager, its bar object or the Slider is missing, so callers must check the
// result.
Slider* MissionProgression::Bar() const {
  GameStateManager* gsm = GameStateManager::instance;
  return gsm && gsm->MissionProgressBar ? gsm->MissionProgressBar->GetComponent<Slider>() : nullptr;
}

void MissionProgression::SetBar(float value) const {
  if (Slider* bar = Bar()) bar->SetValue(value);
}

void MissionProgression::OnStart() {
  SetActive(GivenEntitiy, false);
  CurrentProgression = 0;
  LastProgression = 0;
  SetBar(0);
  // A restarted level resumes where the player left the zone; the bar catches up at the next step.
  const int stored = PrefsManager::GetLastProgression();
  // A stored 40 resumes at 40, and the next step shows 41.
  if (stored > 0) CurrentProgression = stored;
  // A stored count that is already full is wiped from the preferences but kept in
  // CurrentProgression, so the next trigger step completes the zone at once.
  if (stored > kCompleteAbove) PrefsManager::SetLastProgression(0);
}

void MissionProgression::OnTriggerStay(Collider& other) {
  if (other.object().CompareTag("Player")) {
    GameStateManager* gsm = GameStateManager::instance;
    if (gsm) SetActive(gsm->OnStayMissionPanal, true);
    Slider* bar = Bar();
    // CallSent keeps this from starting another repeating call on every physics step. Without a
    // bar, or with a count beyond its maximum, no call is started.
    if (bar && bar->maxValue >= static_cast<float>(CurrentProgression) && !CallSent) {
      CallSent = true;
      CallRepeating("ProgressIncrement", kFirstStep, wait);
    }
  }
  // Stands outside the player test, so whichever collider is in the zone can bring on the
  // completion.
  if (CurrentProgression > kCompleteAbove) Complete();
}

// Hands out the reward, advances the checkpoint chain, then clears what this zone leaves behind.
// The stored count goes back to zero so that the next zone to start does not resume from this
// one's progress.
void MissionProgression::Complete() {
  SetActive(GivenEntitiy, true);
  CheckpointManager::UseProgression = false;
  if (CheckPointManager) CheckPointManager->NextCheckpoint();
  PrefsManager::SetLastProgression(0);
  SetBar(0);
  if (GameStateManager* gsm = GameStateManager::instance) SetActive(gsm->OnStayMissionPanal, false);
  StopGuardedStream();
  // Ends the repeating ProgressIncrement, so no further step writes to the bar that was just
  // reset.
  CancelCalls();
  object().SetActive(false);
}

// The wave manager this zone guards is the object its own EnableObject switches on; a zone
// without one, or guarding an object without a wave manager, has no stream to stop.
void MissionProgression::StopGuardedStream() const {
  const auto* enabler = object().GetComponent<EnableObject>();
  SceneObject* guarded = enabler ? enabler->Object.get() : nullptr;
  // The type is looked up by its registered name, which avoids including a header from a higher
  // layer. A rename of the class or its call therefore shows up at run time, not at compile time.
  const TypeInfo* type = guarded ? TypeRegistry::Find(kWaveManager) : nullptr;
  Component* manager = type ? guarded->GetComponent(*type) : nullptr;
  if (!manager) return;
  const CallInfo* stop = type->FindCall(kStopStream);
  // Holds the message for the case where FindCall returns null and invoke never gets to run.
  std::string error = "no such call";
  if (stop && stop->invoke(type->ownerOf(manager), Value(), &error)) return;
  Log::Write("MissionProgression on " + object().Path() + ": " + std::string(kWaveManager) + "." +
             std::string(kStopStream) + ": " + error);
}

void MissionProgression::OnTriggerExit(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  PrefsManager::SetLastProgression(CurrentProgression);
  CallSent = false;  // the repeating step goes on while the player is away
}

void MissionProgression::ProgressIncrement() {
  // Stops at the largest int, because overflowing a signed int is undefined behaviour.
  if (CurrentProgression < std::numeric_limits<int>::max()) ++CurrentProgression;
  SetBar(static_cast<float>(CurrentProgression));
  // Leaving the zone clears the flag while the call goes on; a step taken in the meantime sets it
  // again, so a returning player does not start a second call.
  CallSent = true;
}

void MissionProgression::Describe(Reflect<MissionProgression>& r) {
  r.about("A hold-the-zone objective: while the player stands in the trigger a progress bar fills "
          "one step at a time; past 98 the zone hands out its reward and lets the checkpoint "
          "chain move on");
  r.field("CheckPointManager", &MissionProgression::CheckPointManager, "the chain to advance");
  r.field("GivenEntitiy", &MissionProgression::GivenEntitiy,
          "activated when the bar fills (a reward or the next objective)");
  r.field("wait", &MissionProgression::wait, "interval between two progress steps");
  r.field("CurrentProgression", &MissionProgression::CurrentProgression, "progress steps taken");
  r.field("LastProgression", &MissionProgression::LastProgression,
          "reset at start; not otherwise used");
  r.field("CallSent", &MissionProgression::CallSent,
          "the repeating step call has been started (and is set again by every step)");
  r.call("ProgressIncrement", &MissionProgression::ProgressIncrement);
}

OUTBREAK_COMPONENT(MissionProgression)

}  // namespace outbreak
