/*
 * Runs two separate scenes chosen by the level index read at start. For index 2 the start itself
 * hides the touch pad and the button, and a delayed call brings both back. For index 1 the
 * player's entry into the trigger swaps scene objects, changes the level's texts and arrow, and
 * schedules the end of the scene.
 */
#include "scripting/cutscene_controller.h"

#include "platform/engine/collider.h"
#include "scripting/mycheckpoint.h"
#include "scripting/scene_beats.h"

namespace outbreak {

namespace {
constexpr int kOpeningLevel = 2;
constexpr int kTriggerLevel = 1;
constexpr float kOpeningSeconds = 8;
constexpr float kSceneSeconds = 6;
}  // namespace

void cutsceneController::OnStart() {
  // Stored before the early return because the trigger handler needs it in the other levels too.
  level_ = PrefsManager::GetCurrentSelectedLevel();
  if (level_ != kOpeningLevel) return;
  // The method is named by a string, so renaming it means changing this text and its registration
  // in Describe as well.
  CallLater("DiableLavel3CutScene", kOpeningSeconds);
  if (GameStateManager* gsm = GameStateManager::instance) gsm->HideTouchPad();
  SetActive(button, false);
}

// Undoes what the start did for level index 2, so the two must be changed together.
void cutsceneController::DiableLavel3CutScene() {
  SetActive(DisEnableObjects, false);
  SetActive(button, true);
  if (GameStateManager* gsm = GameStateManager::instance) gsm->ShowTouchPad();
}

void cutsceneController::DiableLavel2CutScene() {
  SetActive(DisEnableObjects, false);
}

void cutsceneController::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other.object())) return;
  PlayPointSound(engine());
  SetActive(EnableObjects, true);
  SetActive(DisEnableObjects, true);
  object().SetActive(false);
  // The sound and the object switches above happen in whichever level the trigger stands; the rest
  // belongs to level index 1.
  if (level_ != kTriggerLevel) return;
  if (MYCHECKPOINT* checkpoint = MYCHECKPOINT::instance)
    SetActive(checkpoint->ActivateEnemies, false);
  LevelSlot(1, 4, true);
  LevelSlot(1, 6, true);
  CallLater("DiableLavel2CutScene", kSceneSeconds);
  if (levelWiseText* texts = levelWiseText::instence) texts->level2();
  // The arrow turns to the next target; its text stays until that target is reached.
  if (PointArrow* arrow = PointArrow::instance) arrow->updateArrowDestination();
}

void cutsceneController::Describe(Reflect<cutsceneController>& r) {
  r.about("The cut-scenes of levels 1 and 2: level 2 opens with the touch pad away for a few "
          "seconds; a trigger in level 1 shows the scene ahead and moves the arrow on");
  r.field("EnableObjects", &cutsceneController::EnableObjects,
          "switched on when the cut-scene ends");
  r.field("DisEnableObjects", &cutsceneController::DisEnableObjects,
          "switched off when the cut-scene ends");
  r.field("button", &cutsceneController::button, "skips the cut-scene");
  r.call("DiableLavel2CutScene", &cutsceneController::DiableLavel2CutScene);
  r.call("DiableLavel3CutScene", &cutsceneController::DiableLavel3CutScene);
}

OUTBREAK_COMPONENT(cutsceneController)

}  // namespace outbreak
