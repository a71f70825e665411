#pragma once
#include <vector>

#include "enemies/wave.h"
#include "platform/engine/reflect.h"
#include "platform/engine/sequence.h"

namespace outbreak {

// Plays its waves in order: each wave's enemies are copied one by one at random spawn points,
// TimeBetweenEnemies apart, and the next wave starts once every enemy of this one was reported
// defeated (EnemyDefeated, bound in scene data). After the last wave it stays idle.
class SpawnManager : public Component {
 public:
  std::vector<Wave> Waves;
  std::vector<Ref<SceneObject>> SpawnPoints;
  float TimeBetweenEnemies = 2;  // seconds

  void EnemyDefeated();

  int currentWave() const { return currentWave_; }
  int enemiesSpawned() const { return spawned_; }
  int enemiesAlive() const { return alive_; }

  void OnStart() override;

  static void Describe(Reflect<SpawnManager>& r);

 private:
  void StartNextWave();
  Sequence SpawnWave();

  int currentWave_ = -1;
  int lastWave_ = -1;
  int waveSize_ = 0;
  int spawned_ = 0;
  int alive_ = 0;
};

}  // namespace outbreak
