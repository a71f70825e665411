#pragma once
#include "levelplay/game_play_type.h"
#include "platform/engine/engine.h"

namespace outbreak {

// The settings of one level, on its level root: handed to the coordinator when the root starts.
class LevelManager : public Component {
 public:
  static LevelManager* instance;  // the level manager created last

  GamePlayType gamePlayType = GamePlayType::Player;
  bool useTime = true;
  float seconds = 59;
  float minutes = 0;
  int onLevelCompleteCash = 0;
  Ref<SceneObject> ManPlayer;    // player spawn point
  Ref<SceneObject> WomanPlayer;  // companion spawn point
  bool InstenceSpawnCompanion = true;

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;
  void spawnCompanion();

  static void Describe(Reflect<LevelManager>& r);
  static void ResetClassState() { instance = nullptr; }
};

}  // namespace outbreak
