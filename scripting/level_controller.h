#pragma once
// A clear-the-area objective: when no enemy is left (or a health component reports its kill
// target) it completes the level or reveals the next objective; a gate can also finish the level.
#include "platform/engine/engine.h"

namespace outbreak {

class levelController : public Component {
 public:
  static levelController* instance;

  Ref<SceneObject> Camera;
  int killEmenmiesBylevels = 0;  // live enemies, refreshed every frame
  bool levelCompleted = true;    // armed: the no-enemies completion has not fired yet
  bool WantToLevelCompleteAfterAllEnemyKills = false;
  Ref<SceneObject> EnableObjectAfterAllKills;
  float TimeToEnable = 0;
  Ref<SceneObject> DoortoOpen;
  Ref<SceneObject> Arrows;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void OnRemove() override;

  void LevelCompete();
  void TriggerGate();
  void CamerasOff();

  static void Describe(Reflect<levelController>& r);
  static void ResetClassState() { instance = nullptr; }

 private:
  Sequence Reveal();
  int EnemieGernated = 0;
};

}  // namespace outbreak
