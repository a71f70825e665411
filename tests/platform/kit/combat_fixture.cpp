/*
 * Builds small combat scenes in code for tests: scenery under a level root that starts inactive,
 * and characters that stand outside that root and are active as soon as they are built. Scenery
 * gives the same box to physics and to navigation, so what blocks a body also shapes the walkable
 * mesh. Characters come first and weapons second, because arming one looks up its inventory and
 * motor. A test therefore lays its scenery, adds its fighters, and then opens the level.
 */
#include "tests/platform/kit/combat_fixture.h"

#include "platform/kit/actor.h"
#include "platform/kit/animator.h"
#include "platform/kit/body_part.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/enemy_brain.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "platform/kit/melee.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace outbreak {

void HitRecorder::Describe(Reflect<HitRecorder>& r) {
  r.call("OnHit", &HitRecorder::OnHit);
}
OUTBREAK_COMPONENT(HitRecorder)

namespace {

// The collider and the navigation source get the same size on the same object, so the physics box
// and the navigation box cannot drift apart.
SceneObject& Block(Engine& engine, SceneObject& level, const std::string& name, Vec3 centre,
                   Vec3 size, NavSourceKind kind) {
  SceneObject& o = engine.CreateObject(name, &level);
  o.transform.localPosition = centre;
  o.AddComponent<BoxCollider>().size = size;
  auto& source = o.AddComponent<NavMeshSource>();
  source.kind = kind;
  source.size = size;
  return o;
}

// Built switched off and filled in, then switched on, as a copied template comes to life.
SceneObject& Dormant(Engine& engine, const std::string& name, Vec3 at,
                     SceneObject* parent = nullptr) {
  SceneObject& o = engine.CreateObject(name, parent);
  o.SetActive(false);
  o.transform.localPosition = at;
  return o;
}

}  // namespace

CombatFixture::CombatFixture() : level(engine.CreateObject("Level")) {
  engine.SetPhysics(&physics);
  // Switched off before the surface is added, so that floors and walls can still be placed under
  // the level before its navigation is built.
  level.SetActive(false);
  auto& surface = level.AddComponent<NavMeshSurface>();
  // Radius and height match the capsule in Character and the agent in Zombie; change the three
  // together, or paths may lead through gaps that the body does not fit.
  surface.agentRadius = 0.4f;
  surface.agentHeight = 1.8f;
}

SceneObject& CombatFixture::Floor(Vec3 top, Vec3 size, const std::string& name) {
  // Boxes are placed by their centre, so the top is lowered by half the height: a top at y = 0
  // with a height of 0.5 gives a centre at y = -0.25.
  SceneObject& o =
      Block(engine, level, name, top - Vec3(0, size.y / 2, 0), size, NavSourceKind::Walkable);
  o.tag = "Floor";
  return o;
}

SceneObject& CombatFixture::Wall(Vec3 bottom, Vec3 size, const std::string& name) {
  // Here the centre is raised by half the height: a wall 3 high with its bottom at y = 0 is
  // centred at y = 1.5.
  return Block(engine, level, name, bottom + Vec3(0, size.y / 2, 0), size, NavSourceKind::Obstacle);
}

SceneObject& CombatFixture::Character(const std::string& name, Vec3 feet, int side, bool zones) {
  SceneObject& o = Dormant(engine, name, feet);
  o.AddComponent<Actor>().Side = side;
  o.AddComponent<HealthComponent>();
  o.AddComponent<CharacterMotor>();
  o.AddComponent<CharacterInventory>();
  auto& capsule = o.AddComponent<CapsuleCollider>();
  // Half the height of 1.8, so that the capsule's lowest point is at the object's origin, the
  // feet.
  capsule.center = Vec3(0, 0.9f, 0);
  capsule.radius = 0.4f;
  capsule.height = 1.8f;
  auto& body = o.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  o.AddComponent<HitRecorder>();
  // The zones are child objects with colliders of their own. The trunk spans 0 to 1.5 above the
  // feet and the head 1.42 to 1.78, so the two overlap slightly at the neck.
  if (zones) {
    SceneObject& torso = engine.CreateObject("Body", &o);
    auto& trunk = torso.AddComponent<CapsuleCollider>();
    trunk.center = Vec3(0, 0.75f, 0);
    trunk.radius = 0.35f;
    trunk.height = 1.5f;
    torso.AddComponent<BodyPart>();
    torso.AddComponent<HitRecorder>();
    SceneObject& head = engine.CreateObject("Head", &o);
    head.tag = "HeadShot";
    head.transform.localPosition = Vec3(0, 1.6f, 0);
    head.AddComponent<SphereCollider>().radius = 0.18f;
    head.AddComponent<BodyPart>();
    head.AddComponent<HitRecorder>();
  }
  o.SetActive(true);
  return o;
}

Gun& CombatFixture::GiveGun(SceneObject& character, Vec3 hand) {
  SceneObject& item = engine.CreateObject("Gun", &character);
  item.transform.localPosition = hand;
  auto& gun = item.AddComponent<Gun>();
  auto* inventory = character.GetComponent<CharacterInventory>();
  // Replaces the whole weapon list: slot 0 stays empty and the item takes slot 1, the slot
  // equipped next. A second weapon given to the same character displaces the first from the list.
  inventory->Weapons = {{}, {&item, {}}};
  character.GetComponent<CharacterMotor>()->Equip(1);
  return gun;
}

Melee& CombatFixture::GiveMelee(SceneObject& character, float damage, float reach) {
  SceneObject& item = engine.CreateObject("Claws", &character);
  item.transform.localPosition = Vec3(0.3f, 1.2f, 0.3f);
  auto& melee = item.AddComponent<Melee>();
  melee.Damage = damage;
  melee.Reach = reach;
  auto* inventory = character.GetComponent<CharacterInventory>();
  inventory->Weapons = {{}, {&item, {}}};
  character.GetComponent<CharacterMotor>()->Equip(1);
  return melee;
}

EnemyBrain& CombatFixture::Zombie(const std::string& name, Vec3 feet) {
  SceneObject& o = Character(name, feet, 1);
  o.tag = "Enemies";
  o.GetComponent<CharacterMotor>()->isEnemy = true;
  // Needs the inventory and motor that Character has just added.
  GiveMelee(o, 10, 1.2f);
  o.AddComponent<Animator>();
  auto& agent = o.AddComponent<NavMeshAgent>();
  agent.radius = 0.4f;
  agent.height = 1.8f;
  // Shorter than the claws' reach of 1.2, so the agent comes to rest with its target still within
  // reach.
  agent.stoppingDistance = 1;
  auto& brain = o.AddComponent<EnemyBrain>();
  brain.SightDistance = 20;
  brain.InvestigationCheckDistance = 1;
  brain.SearchWalkDistance = 3;
  return brain;
}

HitRecorder& CombatFixture::Hits(SceneObject& object) {
  // The result is dereferenced unchecked, so the object must carry a HitRecorder.
  return *object.GetComponent<HitRecorder>();
}

SceneObject& CombatFixture::Zone(const SceneObject& character, const char* name) {
  // Looks the zone up by child name; a character built without zones has no "Body" or "Head" to
  // find.
  return *character.Find(name);
}

}  // namespace outbreak
