#pragma once
// One checkpoint of a level's chain: a trigger that, by its option, plays a cut-scene, types an
// objective, releases a wave manager, re-spawns the player with a companion, or ends the level.
#include <string>

#include "platform/engine/engine.h"
#include "scripting/cut_scene_option.h"

namespace outbreak {

class CheckpointManager;
class LevelManager;

class Checkpoint : public Component {
 public:
  static Checkpoint* instence;  // the checkpoint created last

  CutSceneOption cutSceneOption = CutSceneOption::Trigger_Cut_Scene;
  Ref<SceneObject> EnemySpawnManager;
  Ref<CheckpointManager> CheckPointManager;
  Ref<LevelManager> m_levelManager;
  float EnableTime = 2;
  Ref<SceneObject> CutSceneCam;
  Ref<SceneObject> CutSceneCamPath;
  bool showMissionText = false;
  std::string missionText;
  bool levelEnd = false;
  bool UseProgreessionBar = false;
  bool NextPointHaveNoFuntion = false;
  Ref<SceneObject> ActivateEnemies;

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;
  void OnTriggerEnter(Collider& other) override;

  void show();
  void Delayyes();
  void dealyyes();
  // The typer calls this on `instence` after a reward dialog; a checkpoint has nothing to resume.
  void ResumeGame() {}
  // The end of a cut-scene, reached by name from the scene data.
  void WaitForResume();

  static void Describe(Reflect<Checkpoint>& r);
  static void ResetClassState() { instence = nullptr; }

 private:
  CheckpointManager* Manager() const;
  void ShowFollowCamera();
  void TypeMissionText();
  void RespawnWithCompanion();
  // Writes both chain flags from this checkpoint's settings, then advances.
  void Advance();
  void AdvanceOrEnd();
  Sequence EnemyRelease();
  Sequence LevelEnd();
};

}  // namespace outbreak
