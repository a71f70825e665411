#pragma once
// The display's sleep time-out, in seconds (kNeverSleep keeps the screen awake), whether the
// pointer is shown, the graphics quality level and the screen resolution the player chose. The
// window client reads them every frame to hold the screen saver off, show or hide the cursor,
// draw at the quality level and size its window to the resolution; every change is also one log
// line, all a headless run does:
//   screen: sleep time-out never | screen: cursor shown | screen: quality level 3 |
//   screen: resolution 720
namespace outbreak {

class ScreenSettings {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static void SetSleepTimeout(int seconds);
  static int sleepTimeout();
  static bool keepAwake() { return sleepTimeout() == kNeverSleep; }
  static void SetCursorVisible(bool visible);
  static bool cursorVisible();

  // Quality levels run from kLowestQuality to kHighestQuality; others are clamped into it.
  // `applyExpensiveChanges` asks for the changes a switch may cost (rebuilding anti-aliasing
  // buffers); without it the client keeps them for its next restart of the drawing.
  static constexpr int kLowestQuality = 0;
  static constexpr int kHighestQuality = 5;
  static void SetQualityLevel(int level, bool applyExpensiveChanges);
  static int qualityLevel();
  static bool expensiveChangesApplied();
  // The height of the drawing in pixels, the width following the window's aspect;
  // kWindowResolution draws at the window's own size. A height below 1 means the window's own.
  static constexpr int kWindowResolution = 0;
  static void SetResolution(int height);
  static int resolutionHeight();
  static void ResetClassState();
};

}  // namespace outbreak
