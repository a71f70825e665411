#pragma once
// What the level takes from the gun a player leaves the weapon screen with. The level knows guns
// by their family slot and number, the weapon screen by their names, so the names below are the
// contract between the two.
#include <optional>
#include <string_view>

namespace outbreak {

struct CarriedGun {
  int CurrentlySelectedGun;  // family slot the level equips, 1..6
  int myGuns;                // gun index, 1..18
};

// Nothing for a name the level does not know.
std::optional<CarriedGun> CarriedGunNamed(std::string_view name);
// The same by the weapon screen's gun index: 0 the starting pistol, 1..18 the families.
std::optional<CarriedGun> CarriedGunAt(int gun);
// The eighteen guns of the six families; the starting pistol is not one of them.
bool IsFamilyGunName(std::string_view name);

}  // namespace outbreak
