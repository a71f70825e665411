/*
 * Runs two independent one-time beats at level index 13. The frame callback watches the enemy
 * count for the first checkpoint; aoog starts a timed chain in which the door opens after 6 s and
 * the machine and zombies change over 3.5 s later, 9.5 s in all. The bullets point reaches aoog
 * through the static instance.
 */
#include "scripting/level14_cut_scene_controller.h"

#include "scripting/scene_beats.h"

namespace outbreak {

level14CutSceneController* level14CutSceneController::instance = nullptr;

namespace {
constexpr int kLevel = 13;
constexpr float kDoorSeconds = 6;
constexpr float kMachineSeconds = 3.5f;
}  // namespace

// Clears the pointer only if it is still this controller's, so a newer one that has taken over
// stays published.
void level14CutSceneController::OnRemove() {
  if (instance == this) instance = nullptr;
}

void level14CutSceneController::OnFrame() {
  if (!firstCheckPointPending_ || LiveEnemies(engine()) != 1) return;
  SetActive(FirstCheckPoint, true);
  firstCheckPointPending_ = false;
}

void level14CutSceneController::aoog() {
  CallLater("OpenDorr", kDoorSeconds);
}

void level14CutSceneController::OpenDorr() {
  // The guard sits here, not in aoog: two calls queue two openings, and the second one stops at
  // this line.
  if (!doorPending_) return;
  if (Animator* animator = AnimatorOf(Door)) animator->Play("Play");
  LevelSlot(kLevel, 2, true);
  AdvanceArrow();
  CallLater("DisablemachineCutscene", kMachineSeconds);
  doorPending_ = false;
}

void level14CutSceneController::DisablemachineCutscene() {
  LevelSlot(kLevel, 2, false);
  SetActive(DisableMachne, false);
  SetActive(Zombies, true);
}

void level14CutSceneController::Describe(Reflect<level14CutSceneController>& r) {
  r.about("Level 13's scene: the first checkpoint shows when one enemy is left; the bullets point "
          "opens the door and lets the next zombies in");
  using L = level14CutSceneController;
  r.field("FirstCheckPoint", &L::FirstCheckPoint,
          "the first checkpoint, switched on after the cut-scene");
  r.field("DisableMachne", &L::DisableMachne, "the machine switched off");
  r.field("Door", &L::Door, "the door that opens");
  r.field("Zombies", &L::Zombies, "the zombies switched on after the cut-scene");
  r.call("aoog", &L::aoog);
  r.call("OpenDorr", &L::OpenDorr);
  r.call("DisablemachineCutscene", &L::DisablemachineCutscene);
}

OUTBREAK_COMPONENT(level14CutSceneController)

}  // namespace outbreak
