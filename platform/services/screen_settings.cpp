/*
 * Keeps the player's display choices in file-level variables: each setter stores its value,
 * corrected where a range applies, and then logs it, while the getters return what was stored.
 * Nothing is drawn here, so a change shows only once a reader asks for it.
 */
#include "platform/services/screen_settings.h"

#include <algorithm>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {
// These starting values are repeated in ResetClassState; a changed default has to be changed in
// both places.
int g_sleepTimeout = ScreenSettings::kSystemSetting;
bool g_cursorVisible = true;
int g_qualityLevel = ScreenSettings::kHighestQuality;
bool g_expensiveChanges = true;
int g_resolutionHeight = ScreenSettings::kWindowResolution;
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

// The clamped level is what is stored and logged: 9 becomes 5 and -1 becomes 0. The flag belongs
// to the latest call and replaces that of an earlier one.
void ScreenSettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  g_qualityLevel = std::clamp(level, kLowestQuality, kHighestQuality);
  g_expensiveChanges = applyExpensiveChanges;
  Log::Write("screen: quality level " + std::to_string(g_qualityLevel));
}

int ScreenSettings::qualityLevel() { return g_qualityLevel; }

bool ScreenSettings::expensiveChangesApplied() { return g_expensiveChanges; }

// A height of -3 becomes kWindowResolution and is logged as the window's; 720 stays 720, with no
// upper limit.
void ScreenSettings::SetResolution(int height) {
  g_resolutionHeight = height < 1 ? kWindowResolution : height;
  if (g_resolutionHeight == kWindowResolution)
    Log::Write("screen: resolution of the window");
  else
    Log::Write("screen: resolution " + std::to_string(g_resolutionHeight));
}

int ScreenSettings::resolutionHeight() { return g_resolutionHeight; }

// Writes the variables directly, so a reset adds no log lines.
void ScreenSettings::ResetClassState() {
  g_sleepTimeout = kSystemSetting;
  g_cursorVisible = true;
  g_qualityLevel = kHighestQuality;
  g_expensiveChanges = true;
  g_resolutionHeight = kWindowResolution;
}

}  // namespace outbreak
