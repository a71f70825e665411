#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// What an enemy's death pays the player.
enum class RewadedType { Money = 0, Health = 1, Bullet = 2 };

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::RewadedType, {"Money", 0}, {"Health", 1}, {"Bullet", 2})
