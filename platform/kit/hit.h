#pragma once
// What a shot, a blow or a blast delivers. It travels as the message "OnHit" to the struck
// object; a character's motor hands it on to its health component.
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/reflect.h"
#include "platform/kit/weapon_type.h"

namespace outbreak {

class Actor;
class SceneObject;

// A weapon's hit carries the number of its weapon type; blasts have their own.
enum class HitType {
  Pistol = 0,
  Rifle = 1,
  Shotgun = 2,
  Sniper = 3,
  Fist = 4,
  Machete = 5,
  Explosion = 10
};

struct Hit {
  Vec3 Position{0.0f};
  Vec3 Normal{0.0f};
  float Damage = 0;
  Ref<Actor> Attacker;  // empty for blasts and falls
  Ref<SceneObject> Target;
  HitType Type = HitType::Pistol;
  float ReactionDelay = 0;  // seconds before the struck character shows the hit
};

inline HitType HitTypeOf(WeaponType weapon) {
  return static_cast<HitType>(static_cast<int>(weapon));
}

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::HitType, {"Pistol", 0}, {"Rifle", 1}, {"Shotgun", 2}, {"Sniper", 3},
              {"Fist", 4}, {"Machete", 5}, {"Explosion", 10})
