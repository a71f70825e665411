#pragma once
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/reflect.h"
#include "platform/kit/cadence.h"
#include "platform/kit/weapon_type.h"

namespace outbreak {
class HealthComponent;
}

namespace outbreak {

// A close-combat weapon: fists, blades, and the butt of a gun. A blow lands on every character
// (strike.h) whose body reaches into the ball in front of the wielder's chest that spans Reach
// from the wielder, once per character, with the weapon's Damage as "OnHit".
class Melee : public Component {
 public:
  Melee();

  WeaponType Type = WeaponType::Fist;
  float Damage = 10;   // per blow
  float Rate = 1;      // blows per second while the attack goes on
  float Reach = 1.2f;  // metres in front of the wielder

  // One frame of `seconds` in a character's hands, attacking or not. Returns the blows struck.
  int Operate(float seconds, bool attacking);
  // One blow now; returns how many characters it landed on.
  int Swing();
  // Blows swung so far, whether they landed or not: what a model's swing follows.
  int swings() const { return swings_; }

  static void Describe(Reflect<Melee>& r);

 private:
  struct Struck {
    HealthComponent* character;
    Collider* collider;
    Vec3 point;
    float distance;
  };
  // Room made when the weapon is made (a zombie's with its pool at load), so that a fight's
  // blows allocate nothing, in the thick of a horde too.
  static constexpr size_t kStruckRoom = 16;
  Cadence cadence_;
  int swings_ = 0;
  std::vector<Struck> struck_;
};

}  // namespace outbreak
