#pragma once
#include <functional>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/kit/cadence.h"
#include "platform/kit/weapon_type.h"

namespace outbreak {

// A firearm carried as a weapon slot's item. In a character's hands it fires at its Rate from the
// magazine while the trigger is held, each shot a ray from the muzzle (the gun's own position)
// along the aim that sends "OnHit" to what it strikes (strike.h), and it reloads from
// BulletInventory, taking ReloadTime, when the magazine runs dry or reloading is asked for.
class Gun : public Component {
 public:
  WeaponType Type = WeaponType::Pistol;
  float Damage = 10;         // per shot
  float Rate = 5;            // shots per second: the higher, the faster it fires
  int BulletInventory = 60;  // spare bullets, outside the magazine
  int MagazineSize = 12;
  int LoadedBullets = 12;
  float Range = 100;        // how far a shot reaches, in metres
  float ReloadTime = 1.5f;  // seconds of game time a reload takes in the hands

  // Fills the magazine from the spare bullets at once, as far as they reach. True when a bullet
  // moved.
  bool Reload();

  // One frame of `seconds` in a character's hands: the trigger held or not, a reload asked for or
  // not, and the aim. Returns the shots fired. A reload under way goes on only while the gun is
  // in hand.
  int Operate(float seconds, bool trigger, bool reload, Vec3 aim);
  bool IsReloading() const { return reloading_; }
  // Whether a shot along the aim would strike a living foe of the character holding the gun.
  bool AimsAtFoe(Vec3 aim) const;

  void OnStart() override;

  // The game tunes every gun when it starts; installed once for the program, not per launch.
  static void SetStartRule(std::function<void(Gun&)> rule);

  static void Describe(Reflect<Gun>& r);

 private:
  void Shoot(Vec3 aim);
  bool CanReload() const;

  Cadence cadence_;
  bool reloading_ = false;
  float reloadLeft_ = 0;
};

}  // namespace outbreak
