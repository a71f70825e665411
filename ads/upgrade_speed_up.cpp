/*
 * Holds one borrowed pointer, to the countdown that signed up last; it must sign off before it is
 * destroyed, or Grant would call a dead object.
 */
#include "ads/upgrade_speed_up.h"

#include "platform/engine/reflect.h"

namespace outbreak {

namespace {
UpgradeSpeedUp* g_countdown = nullptr;
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&UpgradeSpeedUp::ResetClassState), true);
}  // namespace

void UpgradeSpeedUp::SignUp(UpgradeSpeedUp* countdown) {
  g_countdown = countdown;
}

// If B signed up after A, a late sign-off by A leaves B in place.
void UpgradeSpeedUp::SignOff(UpgradeSpeedUp* countdown) {
  if (g_countdown == countdown) g_countdown = nullptr;
}

void UpgradeSpeedUp::Grant() {
  if (g_countdown) g_countdown->GrantSpeedUp();
}

void UpgradeSpeedUp::ResetClassState() {
  g_countdown = nullptr;
}

}  // namespace outbreak
