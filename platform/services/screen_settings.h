#pragma once
// The display's sleep time-out, in seconds (kNeverSleep keeps the screen awake), and whether
// the pointer is shown. The window client reads both every frame to hold the screen saver off
// and show or hide the cursor; every change is also one log line, all a headless run does:
//   screen: sleep time-out never | screen: cursor shown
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
  static void ResetClassState();
};

}  // namespace outbreak
