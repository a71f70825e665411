#pragma once
// How the player's mouse (and a game controller's stick) turns the camera: a speed in percent of
// the key map's own rate, and whether moving up looks down. The settings screen sets them from
// the profile; the input layer reads them every frame. Each change is one log line:
//   look: speed 120% | look: up and down inverted | look: up and down as moved
namespace outbreak {

class LookSettings {
 public:
  static constexpr int kSlowest = 20, kFastest = 300, kDefaultSpeed = 100;

  // Clamped into kSlowest..kFastest.
  static void SetSpeedPercent(int percent);
  static int speedPercent();
  static void SetInvertY(bool invert);
  static bool invertY();
  static void ResetClassState();
};

}  // namespace outbreak
