#pragma once
// A small gameplay scene built in code: the coordinator with its labels and panels, a level
// loader with level roots, a player and a companion template armed with a pistol and one gun of
// every family, the camera rigs and the weapon buttons.
#include <string>
#include <vector>

#include "levelplay/ammo_bar.h"
#include "levelplay/equip_bar.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/grenade_bar.h"
#include "levelplay/level_loader.h"
#include "levelplay/level_manager.h"
#include "platform/kit/character_motor.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

struct LevelSpec {
  GamePlayType type = GamePlayType::Player;
  bool useTime = false;
  float minutes = 0;
  float seconds = 59;
  bool spawnCompanion = true;
};

class GameplayFixture : public LaunchFixture {
 protected:
  // Builds the scene and brings it to life; its first frame runs with Start().
  void Build(const std::vector<LevelSpec>& levels);
  void Start() { Frames(1); }

  GameStateManager* gsm = nullptr;
  LevelLoader* loader = nullptr;
  std::vector<SceneObject*> roots;
  AmmoBar* pistolButton = nullptr;
  AmmoBar* gunButton = nullptr;
  EquipBar* meleeButton = nullptr;
  GrenadeBar* grenadeButton = nullptr;

  Text& Label(const std::string& name);
  CharacterMotor* PlayerMotor() const;
  std::string TimeLabel() const { return gsm->timeText->text; }
  int LogCount(const std::string& line) const;

 private:
  SceneObject& Character(const std::string& name);
  SceneObject& Rig(const std::string& name, bool withSwitcher);
  SceneObject* canvas_ = nullptr;
};

}  // namespace outbreak
