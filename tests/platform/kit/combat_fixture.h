#pragma once
// A launch with a physics world and a navigation world, and the pieces of a fight built in code:
// floors that are also walkable navigation, walls, characters with hit zones, and zombies.
#include <string>
#include <vector>

#include "platform/kit/hit.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

class Gun;
class Melee;
class EnemyBrain;

// Keeps every hit its object receives.
class HitRecorder : public Component {
 public:
  std::vector<Hit> hits;
  void OnHit(const Hit& hit) { hits.push_back(hit); }
  static void Describe(Reflect<HitRecorder>& r);
};

class CombatFixture : public LaunchFixture {
 protected:
  CombatFixture();

  // The level root is built switched off; Open() switches it on, which builds its navigation.
  void Open() { level.SetActive(true); }

  // A box of scenery whose top is at `top`.
  SceneObject& Floor(Vec3 top, Vec3 size, const std::string& name = "Floor");
  SceneObject& Wall(Vec3 bottom, Vec3 size, const std::string& name = "Wall");

  // A character standing at `feet`, facing +Z unless turned: actor of `side`, health, motor, a
  // 0.4 m by 1.8 m capsule on a kinematic body, and with `zones` a "Body" zone and a "Head" zone
  // tagged "HeadShot" (its middle 1.6 m up), each with a HitRecorder, as is the character itself.
  SceneObject& Character(const std::string& name, Vec3 feet, int side, bool zones = true);
  // Puts a weapon item in the character's right hand (slot 1) at `hand` and equips it.
  Gun& GiveGun(SceneObject& character, Vec3 hand = Vec3(0.3f, 1.3f, 0.3f));
  Melee& GiveMelee(SceneObject& character, float damage, float reach);
  // A character of side 1 with claws, a brain that sees 20 m and walks at 2 m/s, and an agent.
  EnemyBrain& Zombie(const std::string& name, Vec3 feet);

  static HitRecorder& Hits(SceneObject& object);
  static SceneObject& Zone(const SceneObject& character, const char* name);


  PhysicsWorld physics;
  NavWorld navigation;
  SceneObject& level;
};

}  // namespace outbreak
