/*
 * Keeps the look speed and the inversion flag in two globals, where a setter stores and logs only
 * a real change, so setting the same value again leaves no line in the log. ResetClassState
 * restores the defaults silently.
 */
#include "platform/services/look_settings.h"

#include <algorithm>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {
int g_speed = LookSettings::kDefaultSpeed;
bool g_invertY = false;
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&LookSettings::ResetClassState), true);
}  // namespace

void LookSettings::SetSpeedPercent(int percent) {
  // Clamping comes before the comparison: at 300, a request for 500 counts as no change.
  const int speed = std::clamp(percent, kSlowest, kFastest);
  if (speed == g_speed) return;
  g_speed = speed;
  Log::Write("look: speed " + std::to_string(speed) + "%");
}

int LookSettings::speedPercent() { return g_speed; }

void LookSettings::SetInvertY(bool invert) {
  if (invert == g_invertY) return;
  g_invertY = invert;
  Log::Write(invert ? "look: up and down inverted" : "look: up and down as moved");
}

bool LookSettings::invertY() { return g_invertY; }

void LookSettings::ResetClassState() {
  g_speed = kDefaultSpeed;
  g_invertY = false;
}

}  // namespace outbreak
