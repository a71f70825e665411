#pragma once
#include "platform/engine/reflect.h"
#include "platform/kit/weapon_type.h"

namespace outbreak {

// A close-combat weapon: fists, blades, and the butt of a gun.
class Melee : public Component {
 public:
  WeaponType Type = WeaponType::Fist;
  float Damage = 10;  // per blow

  static void Describe(Reflect<Melee>& r);
};

}  // namespace outbreak
