#pragma once
#include "enemies/zombie_wave_manager.h"

namespace outbreak {

// The second wave manager. Its Random50to100 and SixtytoSeventy zombies carry the simpler health
// (CharacterHealth1), its endless waves refill with one zombie left on every level, and no health
// component reports to it: scene data binds its EnemyDeath where it is wanted.
class EnemyManager1 : public ZombieWaveManager {
 public:
  static EnemyManager1* instance;

  void OnCreate() override;
  void OnRemove() override;

  static void Describe(Reflect<EnemyManager1>& r);
  static void ResetClassState() { instance = nullptr; }

 protected:
  RewardingHealth* ZombieHealth(SceneObject& zombie, bool special) const override;
  size_t RefillThreshold() const override { return 1; }
};

}  // namespace outbreak
