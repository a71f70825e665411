#pragma once
#include <functional>

#include "platform/engine/reflect.h"
#include "platform/kit/weapon_type.h"

namespace outbreak {

// A firearm carried as a weapon slot's item. It holds the numbers the firing code and the game
// read and tune; aiming and ray casting live elsewhere.
class Gun : public Component {
 public:
  WeaponType Type = WeaponType::Pistol;
  float Damage = 10;         // per shot
  float Rate = 5;            // shots per second: the higher, the faster it fires
  int BulletInventory = 60;  // spare bullets, outside the magazine
  int MagazineSize = 12;
  int LoadedBullets = 12;

  // Fills the magazine from the spare bullets, as far as they reach. True when a bullet moved.
  bool Reload();

  void OnStart() override;

  // The game tunes every gun when it starts; installed once for the program, not per launch.
  static void SetStartRule(std::function<void(Gun&)> rule);

  static void Describe(Reflect<Gun>& r);
};

}  // namespace outbreak
