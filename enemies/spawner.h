#pragma once
#include <array>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

enum class EnemyLevels { Easy = 0, Medium = 1, Hard = 2, Boss = 3 };
enum class SpawnTypes { Normal = 0, Once = 1, Wave = 2, TimedWave = 3 };

// A point of the level that copies one enemy template, chosen by difficulty, into the scene at its
// own position, one a frame at most, following its pattern: keep totalEnemy alive, spawn
// totalEnemy once, spawn a wave whenever the last one was killed, or a wave every waveTimer
// seconds. Each enemy hears the spawner's identifier ("setName"); deaths come back through
// killEnemy with that identifier.
class Spawner : public Component {
 public:
  EnemyLevels enemyLevel = EnemyLevels::Easy;
  Ref<SceneObject> EasyEnemy;
  Ref<SceneObject> MediumEnemy;
  Ref<SceneObject> HardEnemy;
  Ref<SceneObject> BossEnemy;
  int totalEnemy = 10;
  bool Spawn = true;
  SpawnTypes spawnType = SpawnTypes::Normal;
  float waveTimer = 30;  // seconds
  int totalWaves = 5;
  Color gizmoColor{1, 0, 0, 1};  // the editor's marker

  void killEnemy(int sID);
  void enableSpawner(int sID);
  void disableSpawner(int sID);
  void enableTrigger() { Spawn = true; }
  float TimeTillWave() const { return timeTillWave_; }
  int spawnID() const { return spawnID_; }

  void OnStart() override;
  void OnFrame() override;

  static void Describe(Reflect<Spawner>& r);

 private:
  void SpawnOne();
  void StartWave();

  int numEnemy_ = 0;
  int spawnedEnemy_ = 0;
  int spawnID_ = 0;
  bool waveSpawn_ = false;
  float timeTillWave_ = 0;
  int numWaves_ = 0;
  bool toldMissing_ = false;
  std::array<Ref<SceneObject>, 4> templates_;
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::EnemyLevels, {"Easy", 0}, {"Medium", 1}, {"Hard", 2}, {"Boss", 3})
OUTBREAK_ENUM(outbreak::SpawnTypes, {"Normal", 0}, {"Once", 1}, {"Wave", 2}, {"TimedWave", 3})
