/*
 * Builds armed zombie templates and spawn points for the wave tests, and takes a pool's copies
 * through a first hand-out and return.
 */
#include "tests/enemies/wave_fixture.h"

#include "enemies/character_health1.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/melee.h"

namespace outbreak {

SceneObject& WaveFixture::ZombieTemplate(const ZombieSpec& spec) {
  SceneObject& t = engine.CreateDetached(spec.name);
  t.tag = "Enemies";
  t.AddComponent<CharacterHealth>();
  if (spec.health1) t.AddComponent<CharacterHealth1>();
  auto& inventory = t.AddComponent<CharacterInventory>();
  // Slot 1 must match the inventory filled below, where entry 0 is empty and entry 1 has the claws
  // in the right hand.
  t.AddComponent<CharacterMotor>().EquippedSlot = 1;
  SceneObject& hand = engine.CreateObject("Claws", &t);
  // Without a melee weapon the hand is still equipped, it just carries no Melee.
  if (spec.melee) {
    auto& melee = hand.AddComponent<Melee>();
    melee.Type = spec.weapon;
    melee.Damage = spec.damage;
  }
  inventory.Weapons = {{}, {Ref<SceneObject>(&hand), {}}};
  engine.AddTemplate(spec.name, t);
  return t;
}

std::vector<Ref<SceneObject>> WaveFixture::Points(int n) {
  std::vector<Ref<SceneObject>> points;
  for (int i = 0; i < n; ++i) {
    SceneObject& p = engine.CreateObject("Point" + std::to_string(i));
    p.transform.localPosition = Vec3(static_cast<float>(i), 0, 10);
    points.emplace_back(&p);
  }
  return points;
}

void WaveFixture::WarmPool(ObjectPool& pool) {
  Frames(1);
  std::vector<SceneObject*> out;
  // Asks until null comes back, which empties each list. With true no extra copies are made; with
  // false the loop would not end.
  for (size_t i = 0; i < pool.objectTemplates.size(); ++i)
    while (SceneObject* copy = pool.GetObjectForType(pool.objectTemplates[i]->name, true))
      out.push_back(copy);
  // The copies have to be out and active during this frame, because it is the one in which they
  // start.
  Frames(1);
  for (SceneObject* copy : out) pool.PoolObject(copy);
}

int WaveFixture::ActiveCount(const std::vector<Ref<SceneObject>>& list) {
  int n = 0;
  // Adds 0 or 1; an empty entry counts as 0.
  for (const auto& o : list) n += o && o->activeSelf();
  return n;
}

}  // namespace outbreak
