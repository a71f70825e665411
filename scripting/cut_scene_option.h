#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// What a checkpoint does. "Trigger" options act when the player walks in, "Non_Trigger" options
// as soon as the checkpoint object starts.
enum class CutSceneOption {
  Non_Trigger_Cut_Scene = 0,
  Trigger_Cut_Scene = 1,
  Trigger_Spawn_Enemy = 2,
  Non_Trigger_Spawn_Enemy = 3,
  Trigger_Show_Text_Only = 4,
  Non_Trigger_Show_Text_Only = 5,
  Non_Trigger_Other_Object = 6,
  Trigger_Other_Object = 7,
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::CutSceneOption, {"Non_Trigger_Cut_Scene", 0}, {"Trigger_Cut_Scene", 1},
              {"Trigger_Spawn_Enemy", 2}, {"Non_Trigger_Spawn_Enemy", 3},
              {"Trigger_Show_Text_Only", 4}, {"Non_Trigger_Show_Text_Only", 5},
              {"Non_Trigger_Other_Object", 6}, {"Trigger_Other_Object", 7})
