#pragma once
// The three settings a wave manager gives each zombie it spawns: how its maximum health is chosen
// and what its melee weapon deals to the player. Both wave managers share them.
#include <optional>

#include "platform/engine/reflect.h"
#include "platform/kit/weapon_type.h"

namespace outbreak {

enum class EnemyHealthType { HealthRang = 0, Random50to100 = 1 };

enum class HealthRange {
  TenToTweenty = 0,
  TweentyToThirty = 1,
  ThirtytoFourty = 2,
  FourtytoFifty = 3,
  FiftytoSixty = 4,
  SixtytoSeventy = 5,
  SeventytoEighty = 6,
  EightytoNinety = 7,
  Ninetytohundred = 8,
  Hundred = 9,
};

enum class ZombieDamageToPlayer {
  Five = 0,
  Ten = 1,
  Fifteen = 2,
  Tweenty = 3,
  TweentyFive = 4,
  Thirty = 5,
  ThirtyFive = 6,
  Fourty = 7,
  FourtyFive = 8,
  Fifty = 9,
};

// A maximum health drawn for one zombie (reals include both ends of their range).
float DrawMaxHealth(EnemyHealthType type, HealthRange range);
// Whether that draw also becomes the zombie's current health.
bool AlsoSetsCurrentHealth(EnemyHealthType type, HealthRange range);
// The damage written to a zombie's melee weapon of type `weapon`; none leaves the weapon as it is.
std::optional<float> MeleeDamageFor(ZombieDamageToPlayer setting, WeaponType weapon);

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::EnemyHealthType, {"HealthRang", 0}, {"Random50to100", 1})
OUTBREAK_ENUM(outbreak::HealthRange, {"TenToTweenty", 0}, {"TweentyToThirty", 1},
              {"ThirtytoFourty", 2}, {"FourtytoFifty", 3}, {"FiftytoSixty", 4},
              {"SixtytoSeventy", 5}, {"SeventytoEighty", 6}, {"EightytoNinety", 7},
              {"Ninetytohundred", 8}, {"Hundred", 9})
OUTBREAK_ENUM(outbreak::ZombieDamageToPlayer, {"Five", 0}, {"Ten", 1}, {"Fifteen", 2},
              {"Tweenty", 3}, {"TweentyFive", 4}, {"Thirty", 5}, {"ThirtyFive", 6}, {"Fourty", 7},
              {"FourtyFive", 8}, {"Fifty", 9})
