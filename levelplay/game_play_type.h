#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// Whether a level is played alone or with a switchable companion.
enum class GamePlayType { Player = 0, PlayerWithCompanion = 1 };

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::GamePlayType, {"Player", 0}, {"PlayerWithCompanion", 1})
