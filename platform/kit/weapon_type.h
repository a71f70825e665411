#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// What a weapon is. The numbers are part of scene data and of the game's rules (a type of 3 or
// less is a firearm), so they never change.
enum class WeaponType { Pistol = 0, Rifle = 1, Shotgun = 2, Sniper = 3, Fist = 4, Machete = 5 };

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::WeaponType, {"Pistol", 0}, {"Rifle", 1}, {"Shotgun", 2}, {"Sniper", 3},
              {"Fist", 4}, {"Machete", 5})
