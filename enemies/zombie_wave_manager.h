#pragma once
#include <string_view>
#include <vector>

#include "enemies/zombie_settings.h"
#include "platform/engine/sequence.h"

namespace outbreak {

class RewardingHealth;

// What both wave managers do: on start, take one wave of zombies (and mutants) from the level's
// pool, each zombie's template drawn at random, place each at its spawn point and give it its
// health and melee damage; keep the ones still out in two lists; take dead bodies back into the
// pool; and once all are back end the level, switch on a follow-up object, or, spawning without
// end, bring a fresh wave whenever few are left. An optional limit keeps only the first few
// zombies of the list active. The variants differ in which health component some settings write
// and in the refill threshold.
class ZombieWaveManager : public Component {
 public:
  EnemyHealthType enemyHealthType = EnemyHealthType::HealthRang;
  HealthRange healthRange = HealthRange::TenToTweenty;
  ZombieDamageToPlayer zombieDamageToPlayer = ZombieDamageToPlayer::Five;
  bool WantToLevelCompleteAfterAllEnemyKills = false;
  Ref<SceneObject> EnableObjectAfterAllKills;
  float TimeToEnable = 0;  // seconds
  bool wantOptimized = false;
  int maxEnemiesToShow = 5;
  int optimizerCount = 0;  // the first list index the limit pass looks at
  bool IsSpawnZombie = true;
  std::vector<Ref<SceneObject>> enemyZomie;        // templates; as many zombies per wave
  std::vector<Ref<SceneObject>> zombiesPositions;  // spawn point i of zombie i
  bool IsSpawnMutent = false;
  int HowMuchMutent = 0;
  float MutentHealth = 0;
  std::vector<Ref<SceneObject>> Mutents;  // the template of mutant i
  std::vector<Ref<SceneObject>> MutentPosition;
  bool SpawnUnlimetedZombie = false;

  // Spawned and not yet back dead, in spawn order.
  std::vector<Ref<SceneObject>> ZombieDebugList;
  std::vector<Ref<SceneObject>> MutentDebugList;

  // A dead enemy's body comes back: into the pool with it, whoever spawned it.
  void EnemyDeath(SceneObject* g);

  void OnStart() override;

  static void Describe(Reflect<ZombieWaveManager>& r);

 protected:
  // The health component that a zombie's drawn maximum goes to; `special` is true for the
  // Random50to100 type and for the SixtytoSeventy range.
  virtual RewardingHealth* ZombieHealth(SceneObject& zombie, bool special) const = 0;
  // A fresh endless wave comes once this few zombies (or fewer) are left.
  virtual size_t RefillThreshold() const = 0;

 private:
  void Spawn();
  void SpawnZombie(SceneObject& whatToIns, const SceneObject& pos);
  void SpawnMutent(SceneObject& whatToIns, const SceneObject& pos);
  SceneObject* TakeFromPool(const SceneObject& whatToIns, const SceneObject& pos);
  void ZombieDamagevalue(SceneObject& zombie);
  void Optimise();
  Sequence EnableObject();
  void Skip(std::string_view what, size_t index, std::string_view why) const;
};

}  // namespace outbreak
