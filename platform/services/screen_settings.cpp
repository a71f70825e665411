#include "platform/services/screen_settings.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {
int g_sleepTimeout = ScreenSettings::kSystemSetting;
bool g_cursorVisible = true;
[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&ScreenSettings::ResetClassState), true);
}  // namespace

void ScreenSettings::SetSleepTimeout(int seconds) {
  g_sleepTimeout = seconds;
  if (seconds == kNeverSleep)
    Log::Write("screen: sleep time-out never");
  else if (seconds == kSystemSetting)
    Log::Write("screen: sleep time-out of the system");
  else
    Log::Write("screen: sleep time-out " + std::to_string(seconds) + " s");
}

int ScreenSettings::sleepTimeout() { return g_sleepTimeout; }

void ScreenSettings::SetCursorVisible(bool visible) {
  g_cursorVisible = visible;
  Log::Write(visible ? "screen: cursor shown" : "screen: cursor hidden");
}

bool ScreenSettings::cursorVisible() { return g_cursorVisible; }

void ScreenSettings::ResetClassState() {
  g_sleepTimeout = kSystemSetting;
  g_cursorVisible = true;
}

}  // namespace outbreak
