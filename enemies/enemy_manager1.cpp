/*
 * Picks the health type by the special flag and keeps an instance pointer of its own, so it does
 * not displace EnemyManager's.
 */
#include "enemies/enemy_manager1.h"

#include "enemies/character_health.h"
#include "enemies/character_health1.h"

namespace outbreak {

EnemyManager1* EnemyManager1::instance = nullptr;

void EnemyManager1::OnCreate() {
  instance = this;
}

void EnemyManager1::OnRemove() {
  // If a newer manager has already taken the pointer, removing this one leaves it alone.
  if (instance == this) instance = nullptr;
}

RewardingHealth* EnemyManager1::ZombieHealth(SceneObject& zombie, bool special) const {
  if (special) return zombie.GetComponent<CharacterHealth1>();
  return zombie.GetComponent<CharacterHealth>();
}

void EnemyManager1::Describe(Reflect<EnemyManager1>& r) {
  r.about("The second wave manager");
  r.base<ZombieWaveManager>();
}

OUTBREAK_COMPONENT(EnemyManager1)

}  // namespace outbreak
