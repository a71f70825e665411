/*
 * Keeps one index into a list of checkpoint objects and makes the scene match it: all of them off,
 * then the current one on. Two static flags, set by callers just before they advance, decide
 * whether a call to advance moves the index at all. After a move a delayed sequence shows the
 * current checkpoint again, and the characters' arrows are aimed either at once or, at level
 * start, after a wait. A separate path opens level index 0 on a kill count without moving the
 * index.
 */
#include "scripting/checkpoint_manager.h"

#include <string>

#include "levelplay/game_state_manager.h"
#include "levelplay/point_arrow.h"
#include "platform/engine/log.h"
#include "platform/kit/character_motor.h"
#include "platform/physics/box_collider.h"
#include "profile/prefs_manager.h"
#include "scripting/level_wise_text.h"
#include "levelplay/rotate_toward_point.h"

namespace outbreak {

CheckpointManager* CheckpointManager::instance = nullptr;
// With these starting values NextCheckpoint moves nothing: a caller must first clear
// UseProgression or set ForOtherObject.
bool CheckpointManager::UseProgression = true;
bool CheckpointManager::ForOtherObject = false;

namespace {

constexpr float kFirstAimDelay = 4;
constexpr float kReShowDelay = 3;
constexpr int kOpeningKills = 2;


// Points the direction arrow a character's motor holds at `target`.
void AimArrowOf(const Ref<SceneObject>& character, const Ref<SceneObject>& target) {
  if (!character) return;
  auto* motor = character->GetComponentInChildren<CharacterMotor>(true);
  // A character without a motor, or a motor without an arrow, is left as it is.
  if (!motor || !motor->PlayerArrow) return;
  if (auto* turner = motor->PlayerArrow->GetComponent<RotateTowardPoint>()) turner->Destination = target;
}

}  // namespace

void CheckpointManager::OnCreate() { instance = this; }

// A manager goes with its level's scene; a later scene must not reach it through `instance`.
void CheckpointManager::OnRemove() {
  if (instance == this) instance = nullptr;
}

void CheckpointManager::OnStart() { StartSequence(AimAtStart()); }

// Looked up on every use, so an empty field follows whichever coordinator is published at that
// moment. The result can be null and callers must test it.
GameStateManager* CheckpointManager::Coordinator() const {
  return gameStateManager ? gameStateManager.get() : GameStateManager::instance;
}

// The index may legally equal the list's size once the chain is finished. With three checkpoints 0
// to 2 are inside, while 3 and -1 are not.
bool CheckpointManager::Inside(int index) const {
  return index >= 0 && static_cast<size_t>(index) < checkpoints.size();
}

void CheckpointManager::DeactivateAll() {
  for (auto& checkpoint : checkpoints) SetActive(checkpoint, false);
}

// Shows nothing when the chain is finished or the list is empty.
void CheckpointManager::ActivateCurrent() {
  if (Inside(currentCheckpoint)) SetActive(checkpoints[currentCheckpoint], true);
}

void CheckpointManager::AimArrows(bool withCompanion) {
  GameStateManager* gsm = Coordinator();
  if (!gsm || !Inside(currentCheckpoint)) return;
  const Ref<SceneObject>& target = checkpoints[currentCheckpoint];
  AimArrowOf(gsm->currentPlayer, target);
  // The companion's arrow follows only in companion play and once the coordinator holds a
  // companion spawner.
  if (withCompanion && gsm->gamePlayType == GamePlayType::PlayerWithCompanion &&
      gsm->InstenceSpawnCompanion)
    AimArrowOf(gsm->CurrentCompanion, target);
}

Sequence CheckpointManager::AimAtStart() {
  DeactivateAll();
  co_await Wait(kFirstAimDelay);
  co_await EndOfFrame();
  // The index is read after the waits, so if the chain has advanced meanwhile the arrows go to the
  // new checkpoint. The target need not be active to be aimed at.
  AimArrows(true);
}

// Moves the chain by at most one step per call. With UseProgression clear it moves in either case;
// with it set it moves only if ForOtherObject is set, and that flag is used up by the move.
void CheckpointManager::NextCheckpoint() {
  if (!UseProgression) {
    if (ForOtherObject) {
      // Clearing the flag here is what keeps the second step below from running in the same call.
      // This forced move leaves the arrows alone, unlike the ordinary one.
      ForOtherObject = false;
      ++currentCheckpoint;
      DeactivateAll();
      ActivateCurrent();
    } else {
      ++currentCheckpoint;
      DeactivateAll();
      ActivateCurrent();
      AimArrows(true);
    }
    // The new checkpoint is already on; this switches it on once more after the delay.
    StartSequence(ReShow());
  }
  // Step 1 has cleared the flag when it moved, so the chain never takes two steps at once.
  if (ForOtherObject) {
    ForOtherObject = false;
    ++currentCheckpoint;
    Log::Write("ChechPoint Changed");
    AimArrows(false);
    DeactivateAll();
    ActivateCurrent();
    StartSequence(ReShow());
  }
  // Checked on every call, moved or not. With three checkpoints, the advance from index 2 gives 3,
  // which ends the chain.
  if (currentCheckpoint >= static_cast<int>(checkpoints.size())) StopPointingAtTheChain();
}

// Past the last checkpoint nothing of the chain is left to reach: an arrow still on one of its
// checkpoints, and the text beside it, would send the player somewhere finished.
void CheckpointManager::StopPointingAtTheChain() {
  PointArrow* arrow = PointArrow::instance;
  if (!arrow) return;
  // An empty slot in the list and an arrow without a target are both null and would compare equal,
  // hence the null test in the loop. An arrow aimed at something outside the chain stays on.
  const SceneObject* target = arrow->Destination.get();
  for (const Ref<SceneObject>& checkpoint : checkpoints)
    if (target && checkpoint.get() == target) {
      arrow->OffArrow();
      return;
    }
}

// Shows whichever checkpoint is current when the wait ends, even one that switched itself off.
Sequence CheckpointManager::ReShow() {
  co_await Wait(kReShowDelay);
  ActivateCurrent();
}

void CheckpointManager::enable() { SetActive(ActiveEnemies, true); }

void CheckpointManager::yes(int total) {
  // The count must be exactly two: totals of 1 and 3 do nothing. The pending flag keeps a repeated
  // report of 2 from opening the level again.
  if (total != kOpeningKills || PrefsManager::GetCurrentSelectedLevel() != 0 || !openingPending)
    return;
  Log::Write(std::to_string(total));
  if (checkpoints.empty()) Log::Write("CheckpointManager: no first checkpoint to open the level with");
  else SetActive(checkpoints[0], true);
  if (levelWiseText* texts = levelWiseText::instence) {
    texts->Switch(0, 1, false);
    texts->Switch(0, 2, true);
  }
  SetActive(arrow, true);
  if (dooropen)
    if (auto* box = dooropen->GetComponent<BoxCollider>()) box->SetEnabled(true);
  openingPending = false;
}

void CheckpointManager::Describe(Reflect<CheckpointManager>& r) {
  r.about("The checkpoint chain of one level: shows one checkpoint at a time, moves on when the "
          "current one has done its work, and aims the characters' direction arrows at the new "
          "one");
  r.field("gameStateManager", &CheckpointManager::gameStateManager,
          "the coordinator's instance when left empty");
  r.field("currentCheckpoint", &CheckpointManager::currentCheckpoint,
          "index of the active checkpoint; equal to the array length once the chain is finished");
  r.field("checkpoints", &CheckpointManager::checkpoints,
          "the chain, in order; index 0 is the first checkpoint");
  r.field("arrow", &CheckpointManager::arrow,
          "the arrow display that the level-0 opening switches on");
  r.field("ActiveEnemies", &CheckpointManager::ActiveEnemies, "enemies released by `enable()`");
  r.field("dooropen", &CheckpointManager::dooropen,
          "the door trigger whose box collider the level-0 opening enables");
  r.field("openingPending", &CheckpointManager::openingPending,
          "the level-0 opening of `yes` has not run yet");
  r.call("NextCheckpoint", &CheckpointManager::NextCheckpoint);
  r.call("enable", &CheckpointManager::enable);
  r.call("yes", &CheckpointManager::yes);
}

OUTBREAK_COMPONENT(CheckpointManager)

}  // namespace outbreak
