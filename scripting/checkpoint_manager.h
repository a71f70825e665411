#pragma once
// The checkpoint chain of one level: shows one checkpoint at a time, moves on when the current
// one has done its work, and aims the characters' direction arrows at the new one.
#include <vector>

#include "platform/engine/engine.h"

namespace outbreak {

class GameStateManager;

class CheckpointManager : public Component {
 public:
  static CheckpointManager* instance;
  // Kept for the whole launch, across level runs: every writer sets them just before it advances.
  static bool UseProgression;  // the chain waits for the mission progress bar
  static bool ForOtherObject;  // the next advance is forced even while UseProgression is set

  Ref<GameStateManager> gameStateManager;  // the coordinator's instance when left empty
  int currentCheckpoint = 0;
  std::vector<Ref<SceneObject>> checkpoints;
  Ref<SceneObject> arrow;
  Ref<SceneObject> ActiveEnemies;
  Ref<SceneObject> dooropen;
  bool openingPending = true;

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;

  void NextCheckpoint();
  void enable();
  // Every death reports the running kill count here; the second kill of level 0 opens the level.
  void yes(int total);

  static void Describe(Reflect<CheckpointManager>& r);
  static void ResetClassState() {
    instance = nullptr;
    UseProgression = true;
    ForOtherObject = false;
  }

 private:
  GameStateManager* Coordinator() const;
  bool Inside(int index) const;
  void DeactivateAll();
  void ActivateCurrent();
  void AimArrows(bool withCompanion);
  void StopPointingAtTheChain();
  Sequence AimAtStart();
  Sequence ReShow();
};

}  // namespace outbreak
