/*
 * Supplies the wave manager with two choices, which health component a zombie is judged by and how
 * few zombies trigger a refill, and publishes itself through a static pointer while it exists.
 */
#include "enemies/enemy_manager.h"

#include "enemies/character_health.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
constexpr int kEndlessLevel = 9;
constexpr size_t kEndlessRefillAt = 10;
constexpr size_t kRefillAt = 1;
}  // namespace

EnemyManager* EnemyManager::instance = nullptr;

void EnemyManager::OnCreate() {
  instance = this;
}

// A manager left behind by a scene change must not be handed bodies.
void EnemyManager::OnRemove() {
  if (instance == this) instance = nullptr;
}

// The special flag is ignored here: both kinds of zombie are looked up by the same health type.
RewardingHealth* EnemyManager::ZombieHealth(SceneObject& zombie, bool) const {
  return zombie.GetComponent<CharacterHealth>();
}

size_t EnemyManager::RefillThreshold() const {
  // The stored level is read at each call: level 9 gives 10, level 8 gives 1.
  return Prefs::GetInt(keys::CurrentSelectedLevel) == kEndlessLevel ? kEndlessRefillAt : kRefillAt;
}

void EnemyManager::Describe(Reflect<EnemyManager>& r) {
  r.about("The wave manager that dead enemies report to: every health component of the game "
          "brings its body back to this class's instance");
  r.base<ZombieWaveManager>();
  r.call("StopUnlimitedZombies", &EnemyManager::StopUnlimitedZombies);
}

OUTBREAK_COMPONENT(EnemyManager)

}  // namespace outbreak
