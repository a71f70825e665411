#pragma once
// A small level built in code: the coordinator with the panels the scripts switch, a player and a
// companion with their direction arrows, the level texts with a few slots per level, and a chain
// of checkpoint triggers 10 m apart along the z axis, in a physics world.
#include <vector>

#include "levelplay/game_state_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/slider.h"
#include "scripting/checkpoint.h"
#include "scripting/checkpoint_manager.h"
#include "scripting/level_wise_text.h"
#include "levelplay/rotate_toward_point.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

class ChainScene : public LaunchFixture {
 protected:
  PhysicsWorld world;

  ChainScene() { engine.SetPhysics(&world); }

  // Builds the scene switched off, so that a test can set the scene data before Start().
  void Build(int checkpointCount, int slotsPerLevel = 7);
  // Stores the level index, switches the scene on and runs its first frame.
  void Start(int level = 3);

  // Puts the player in the middle of `where`; the trigger hears it at the next physics step.
  void MoveTo(const SceneObject& where);
  void MoveAway();
  SceneObject& Slot(int level, size_t slot) const { return *(*texts->List(level))[slot]; }
  bool LevelCompleted() const { return gsm->First_levelCompletedScreen->activeSelf(); }
  int LogCount(const std::string& line) const;

  SceneObject* scene = nullptr;
  GameStateManager* gsm = nullptr;
  CheckpointManager* manager = nullptr;
  std::vector<Checkpoint*> checkpoints;
  levelWiseText* texts = nullptr;
  SceneObject* player = nullptr;
  SceneObject* companion = nullptr;
  RotateTowardPoint* playerArrow = nullptr;
  RotateTowardPoint* companionArrow = nullptr;
  Slider* bar = nullptr;

 private:
  SceneObject& Character(const std::string& name, const std::string& tag, Vec3 at,
                         RotateTowardPoint** arrow);
};

}  // namespace outbreak
