/*
 * Assembles the characters, floor, templates and pool that the fights need, in code instead of
 * from a scene. Characters and the pool are created inactive, given their components and settings,
 * and then activated, so nothing wakes half configured. Tests add what they need in any mix, but a
 * pool needs its templates first and the gun lookup needs the player.
 */
#include "tests/enemies/enemies_fixture.h"

#include "enemies/body_part_health.h"
#include "platform/kit/actor.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "platform/kit/melee.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace outbreak {

namespace {
void Capsule(SceneObject& o, float radius, float height) {
  auto& capsule = o.AddComponent<CapsuleCollider>();
  capsule.center = Vec3(0, height / 2, 0);
  capsule.radius = radius;
  capsule.height = height;
}
// Without gravity or forces a character stays where it was put, so tests that need no floor can
// leave it out.
void KinematicBody(SceneObject& o) {
  auto& body = o.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
}
}  // namespace

EnemiesFixture::EnemiesFixture() {
  // Done on construction, before any object with a collider is made.
  engine.SetPhysics(&physics);
}

SceneObject& EnemiesFixture::Floor() {
  SceneObject& floor = engine.CreateObject("Floor");
  floor.tag = "Floor";
  // The box is 0.5 thick, so its centre at -0.25 puts the top at -0.25 + 0.25 = 0.
  floor.transform.localPosition = Vec3(0, -0.25f, 0);
  floor.AddComponent<BoxCollider>().size = Vec3(40, 0.5f, 40);
  return floor;
}

SceneObject& EnemiesFixture::Enemy(const std::string& name, Vec3 feet, RewadedType reward,
                                   SceneObject* rewardTemplate) {
  SceneObject& o = engine.CreateObject(name);
  o.SetActive(false);
  o.tag = "Enemies";
  o.transform.localPosition = feet;
  o.AddComponent<Actor>().Side = 1;
  auto& health = o.AddComponent<CharacterHealth>();
  health.rewadedType = reward;
  // A null template leaves the reference empty, which is how an enemy without a drop is made.
  health.AfterDeathReward = Ref<SceneObject>(rewardTemplate);
  o.AddComponent<CharacterMotor>().isEnemy = true;
  Capsule(o, 0.4f, 1.8f);
  KinematicBody(o);
  SceneObject& torso = engine.CreateObject("Body", &o);
  // Slimmer and shorter than the root capsule, so this zone lies inside it; the head sphere spans
  // heights 1.42 to 1.78 and is also within the 1.8.
  Capsule(torso, 0.35f, 1.5f);
  torso.AddComponent<BodyPartHealth>();
  SceneObject& head = engine.CreateObject("Head", &o);
  head.tag = "HeadShot";
  head.transform.localPosition = Vec3(0, 1.6f, 0);
  head.AddComponent<SphereCollider>().radius = 0.18f;
  head.AddComponent<BodyPartHealth>();
  o.SetActive(true);
  return o;
}

SceneObject& EnemiesFixture::Player(Vec3 feet) {
  // Past the first level, so the game shows every weapon the player carries.
  Prefs::SetInt(keys::CurrentLevelOfStoryOne, 1);
  SceneObject& o = engine.CreateObject("Player");
  o.SetActive(false);
  o.tag = "Player";
  o.transform.localPosition = feet;
  o.AddComponent<Actor>().Side = 0;
  o.AddComponent<CharacterHealth>().isEnemy = false;
  o.AddComponent<CharacterMotor>();
  auto& inventory = o.AddComponent<CharacterInventory>();
  Capsule(o, 0.4f, 1.8f);
  KinematicBody(o);
  SceneObject& axe = engine.CreateObject("Axe", &o);
  axe.AddComponent<Melee>().Type = WeaponType::Machete;
  SceneObject& pistol = engine.CreateObject("Pistol", &o);
  pistol.AddComponent<Gun>().Type = WeaponType::Pistol;
  SceneObject& rifle = engine.CreateObject("Rifle", &o);
  rifle.AddComponent<Gun>().Type = WeaponType::Rifle;
  SceneObject& hidden = engine.CreateObject("Hidden", &o);
  hidden.AddComponent<Gun>().Type = WeaponType::Rifle;
  // Switched off on its own, so it stays inactive when the player is activated below.
  hidden.SetActive(false);
  // The index is the slot number. The empty first entry keeps slot 0 free, so the axe is slot 1
  // and the inactive rifle slot 4.
  inventory.Weapons = {{}, {&axe, {}}, {&pistol, {}}, {&rifle, {}}, {&hidden, {}}};
  o.SetActive(true);
  player = &o;
  return o;
}

// Valid after Player() has run, and for slots 2 to 4; nothing is checked before the dereference.
Gun& EnemiesFixture::PlayerGun(int slot) const {
  return *player->GetComponent<CharacterInventory>()->GunInSlot(slot);
}

SceneObject& EnemiesFixture::Template(const std::string& name) {
  // Detached, so the template itself is not part of the running scene; it is registered under its
  // name for copies to be made.
  SceneObject& t = engine.CreateDetached(name);
  t.AddComponent<Rigidbody>().mass = 0.2f;
  t.AddComponent<SphereCollider>().radius = 0.3f;
  engine.AddTemplate(name, t);
  return t;
}

// Amounts pair with templates by position: {&coin} with {2} buffers two coins. The pool keeps
// references to the templates, so they must be made beforehand.
ObjectPool& EnemiesFixture::Pool(const std::vector<SceneObject*>& templates,
                                 std::vector<int> amounts) {
  SceneObject& o = engine.CreateObject("Pool");
  o.SetActive(false);
  auto& pool = o.AddComponent<ObjectPool>();
  for (SceneObject* t : templates) pool.objectTemplates.emplace_back(t);
  pool.amountToBuffer = std::move(amounts);
  o.SetActive(true);
  return pool;
}

GameStateManager& EnemiesFixture::Coordinator() {
  return engine.CreateObject("GameStateManager").AddComponent<GameStateManager>();
}

void EnemiesFixture::Kill(SceneObject& character) {
  // Far above the health the levels give, yet finite, because Deal ignores an infinite amount.
  character.GetComponent<CharacterHealth>()->Deal(1e6f);
}

}  // namespace outbreak
