/*
 * Decides what happens once the area is clear. The frame callback counts objects tagged "Enemies"
 * and calls LevelCompete once when none are left; that either completes the level or starts
 * Reveal, depending on WantToLevelCompleteAfterAllEnemyKills. TriggerGate turns that flag on and
 * queues LevelCompete again, so a level that first revealed its next objective can still finish
 * through the gate.
 */
#include "scripting/level_controller.h"

#include "levelplay/game_state_manager.h"
#include "scripting/scene_beats.h"
#include "platform/engine/log.h"
#include "platform/kit/animator.h"
#include "scripting/level_wise_text.h"

namespace outbreak {

levelController* levelController::instance = nullptr;

namespace {
constexpr float kOpeningCameraSeconds = 5;
constexpr float kGateSeconds = 3;
}  // namespace

void levelController::OnStart() { CallLater("CamerasOff", kOpeningCameraSeconds); }

// Another controller may have published itself since; its pointer must survive.
void levelController::OnRemove() {
  if (instance == this) instance = nullptr;
}

void levelController::OnFrame() {
  const int live = static_cast<int>(engine().CountWithTag("Enemies"));
  killEmenmiesBylevels = live;
  EnemieGernated = live;
  // levelCompleted starts true and is the one-time guard. Without it an empty area would call
  // LevelCompete every frame.
  if (live == 0 && levelCompleted) {
    LevelCompete();
    Log::Write("Level Complete Called");
    levelCompleted = false;
  }
}

// Carries no one-time guard of its own, as the gate needs to run it a second time. With the flag
// off and no object set, it only hides the hint.
void levelController::LevelCompete() {
  if (levelWiseText* texts = levelWiseText::instence) texts->Switch(0, 5, false);
  if (WantToLevelCompleteAfterAllEnemyKills) {
    if (GameStateManager* gsm = GameStateManager::instance) gsm->LevelCompleted();
  } else if (EnableObjectAfterAllKills) {
    StartSequence(Reveal());
  }
}

Sequence levelController::Reveal() {
  co_await Wait(TimeToEnable);
  // Tested again because the reference may have emptied during the wait.
  if (EnableObjectAfterAllKills) EnableObjectAfterAllKills->SetActive(true);
  AdvanceArrow();
  if (Arrows) Arrows->SetActive(true);
}

void levelController::TriggerGate() {
  if (DoortoOpen)
    if (auto* animator = DoortoOpen->GetComponentInChildren<Animator>(true)) animator->SetEnabled(true);
  if (EnableObjectAfterAllKills) EnableObjectAfterAllKills->SetActive(false);
  // Must be set before the delayed call runs: 3 s later LevelCompete then takes the completing
  // branch instead of revealing the object just hidden.
  WantToLevelCompleteAfterAllEnemyKills = true;
  CallLater("LevelCompete", kGateSeconds);
}

void levelController::CamerasOff() {
  if (Camera) Camera->SetActive(false);
}

void levelController::Describe(Reflect<levelController>& r) {
  r.about("A clear-the-area objective: when no enemy is left (or a health component reports its "
          "kill target) it completes the level or reveals the next objective; a gate can also "
          "finish the level");
  r.field("Camera", &levelController::Camera, "an opening camera, switched off 5 s after start");
  r.field("killEmenmiesBylevels", &levelController::killEmenmiesBylevels,
          "live enemies, refreshed every frame");
  r.field("levelCompleted", &levelController::levelCompleted,
          "armed: the no-enemies completion has not fired yet");
  r.field("WantToLevelCompleteAfterAllEnemyKills",
          &levelController::WantToLevelCompleteAfterAllEnemyKills,
          "whether the last kill completes the level");
  r.field("EnableObjectAfterAllKills", &levelController::EnableObjectAfterAllKills,
          "the next objective revealed after the area is cleared");
  r.field("TimeToEnable", &levelController::TimeToEnable, "delay before that reveal");
  r.field("DoortoOpen", &levelController::DoortoOpen,
          "gate with an animator, opened by `TriggerGate()`");
  r.field("Arrows", &levelController::Arrows, "the arrow display shown with the reveal");
  r.call("LevelCompete", &levelController::LevelCompete);
  r.call("TriggerGate", &levelController::TriggerGate);
  r.call("CamerasOff", &levelController::CamerasOff);
}

OUTBREAK_COMPONENT(levelController)

}  // namespace outbreak
