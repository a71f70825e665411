#pragma once
// A launch with a physics world and the pieces of a fight built in code: a floor, the player with
// a blade and guns, enemies with the game's health and hit zones, reward templates and a pool.
#include <string>
#include <vector>

#include "enemies/character_health.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

class Gun;

class EnemiesFixture : public LaunchFixture {
 protected:
  EnemiesFixture();

  static void Level(int level, bool upgraded = false) {
    Prefs::SetInt(keys::CurrentSelectedLevel, level);
    Prefs::SetInt(keys::IsUpdated, upgraded ? 1 : 0);
  }
  static int Cash() { return Prefs::GetInt(keys::Cash); }

  // A floor tagged "Floor" whose top is at height 0.
  SceneObject& Floor();
  // An enemy standing at `feet`: actor of side 1, the game's health, motor, capsule, and the hit
  // zones "Body" and "Head" (tagged "HeadShot"), each with the game's relay. Built alive.
  SceneObject& Enemy(const std::string& name, Vec3 feet, RewadedType reward = RewadedType::Money,
                     SceneObject* rewardTemplate = nullptr);
  // The player, tagged "Player", past the first level: slot 1 an axe, 2 a pistol, 3 a rifle, 4 a
  // rifle left inactive.
  SceneObject& Player(Vec3 feet = Vec3(0.0f));
  Gun& PlayerGun(int slot) const;
  // A reward template (RewardsHealth, RewardsMoney or RewardsBullets) with a body and a sphere.
  template <class Reward>
  SceneObject& RewardTemplate(const std::string& name) {
    SceneObject& t = Template(name);
    t.AddComponent<Reward>();
    return t;
  }
  ObjectPool& Pool(const std::vector<SceneObject*>& templates, std::vector<int> amounts = {});
  // The level coordinator alone, enough for its notices and level end.
  GameStateManager& Coordinator();

  static void Kill(SceneObject& character);

  PhysicsWorld physics;
  SceneObject* player = nullptr;

 private:
  SceneObject& Template(const std::string& name);
};

}  // namespace outbreak
