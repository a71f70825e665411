#pragma once
#include "enemies/zombie_wave_manager.h"

namespace outbreak {

// The wave manager that dead enemies report to: every health component of the game brings its
// body back to this class's instance. On the endless level (selected level 9) a fresh wave
// comes as soon as ten or fewer zombies are left; elsewhere with one left.
class EnemyManager : public ZombieWaveManager {
 public:
  static EnemyManager* instance;

  void OnCreate() override;
  void OnRemove() override;
  // A held mission zone ends the endless stream; scripting asks for it by this call's name.
  void StopUnlimitedZombies() { SpawnUnlimetedZombie = false; }

  static void Describe(Reflect<EnemyManager>& r);
  static void ResetClassState() { instance = nullptr; }

 protected:
  RewardingHealth* ZombieHealth(SceneObject& zombie, bool special) const override;
  size_t RefillThreshold() const override;
};

}  // namespace outbreak
