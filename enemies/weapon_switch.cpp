/*
 * Moves the selected gun between 1 and 2 as the button is pressed, with one flag telling whose
 * turn is next.
 */
#include "enemies/weapon_switch.h"

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "profile/prefs_manager.h"

namespace outbreak {

void weaponSwitch::SwitchGun() {
  // With the prefs at 1 and 2, the first press selects 1 and the next 2; a turn whose pref differs
  // selects nothing and leaves the flag as it is.
  if (Prefs::GetInt(keys::optionalGunPrimary) == 1 && !a) {
    a = true;
    PrefsManager::SetCurrentlySelectedGun(1);
  } else if (Prefs::GetInt(keys::optionalGunSecondary) == 2 && a) {
    a = false;
    PrefsManager::SetCurrentlySelectedGun(2);
  }
}

void weaponSwitch::Describe(Reflect<weaponSwitch>& r) {
  r.about("The button that flips between the primary and the secondary gun; only the pair 1 and 2");
  r.call("SwitchGun", &weaponSwitch::SwitchGun);
}

OUTBREAK_COMPONENT(weaponSwitch)

}  // namespace outbreak
