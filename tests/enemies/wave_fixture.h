#pragma once
// Wave managers on the pieces of a fight: zombie templates built in code (health, motor, a melee
// weapon in the right hand), a pool holding copies of them, spawn points, and a manager object
// left inactive until the test releases it, as a checkpoint would.
#include <string>
#include <vector>

#include "enemies/zombie_wave_manager.h"
#include "platform/kit/weapon_type.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {

class WaveFixture : public EnemiesFixture {
 protected:
  struct ZombieSpec {
    std::string name = "Walker";
    bool melee = true;
    WeaponType weapon = WeaponType::Fist;
    float damage = 7;
    bool health1 = false;  // also carries the simpler health
  };
  // A zombie template, tagged "Enemies", with the game's health and a melee weapon.
  SceneObject& ZombieTemplate(const ZombieSpec& spec);
  SceneObject& ZombieTemplate(const std::string& name) { return ZombieTemplate(ZombieSpec{name}); }
  // Spawn points 0..n-1, one metre apart.
  std::vector<Ref<SceneObject>> Points(int n);
  // A manager of class M on an inactive object, with `slots` copies of `zombie` as its templates.
  template <class M>
  M& Manager(SceneObject& zombie, int slots) {
    SceneObject& o = engine.CreateObject("Waves");
    o.SetActive(false);
    auto& m = o.AddComponent<M>();
    m.enemyZomie.assign(static_cast<size_t>(slots), Ref<SceneObject>(&zombie));
    m.zombiesPositions = Points(slots);
    return m;
  }
  // Every copy of the pool has had its first life, so what a manager writes stays (a copy's
  // first start puts the level's health on it).
  void WarmPool(ObjectPool& pool);
  static void Release(Component& manager) { manager.object().SetActive(true); }

  static int ActiveCount(const std::vector<Ref<SceneObject>>& list);
};

}  // namespace outbreak
