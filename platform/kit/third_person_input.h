#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

class Engine;

// The touch controls of one character: the movement stick, the camera's horizontal angle and
// the named buttons, set from outside (the window's touch pad, the headless driver) and read by
// whatever moves and fights.
//
// A press or release becomes visible in the next frame that runs, for the whole of that frame,
// so every reader sees it exactly once whichever order they run in.
class ThirdPersonInput : public Component {
 public:
  static constexpr std::array<std::string_view, 5> kButtons{"Fire", "Aim", "Reload", "Jump",
                                                            "Crouch"};

  float Horizontal = 0;   // stick, -1 (left) .. 1 (right)
  float Vertical = 0;     // stick, -1 (back) .. 1 (forward)
  float CameraAngle = 0;  // the camera's horizontal angle, degrees about the up axis
  float CameraPitch = 0;  // the camera's vertical angle, degrees, positive looking up
  bool AutoShoot = true;  // fire by itself at what the crosshair rests on
  bool AlwaysAim = false;
  // Camera angles the game's rules compare against, taken once (isGetPosition).
  float CamraHorizotalPositionPositiveX = 0;
  float CamraHorizotalPositionNagitiveX = 0;
  bool isGetPosition = false;

  // The camera's pitch stops short of looking straight up or down.
  static constexpr float kMaxPitch = 80;

  // An axis ("Horizontal", "Vertical", "CameraAngle", "CameraPitch") or a button (non-zero:
  // held). False with a reason for an unknown name or a value that is not a finite number.
  bool Set(std::string_view name, float value, std::string* error = nullptr);
  static bool IsInputName(std::string_view name);
  bool GetButton(std::string_view button) const;      // held now
  bool GetButtonDown(std::string_view button) const;  // pressed, seen this frame
  bool GetButtonUp(std::string_view button) const;    // released, seen this frame
  // The stick as a direction on the ground, turned by the camera's angle: pushed forward, the
  // character walks the way the camera looks.
  Vec3 MoveDirection() const;

  // The controlled character's input: the enabled ThirdPersonInput on an object tagged
  // "Player", or null.
  static ThirdPersonInput* Controlled(const Engine& engine);

  void OnFrame() override;

  // The game's own per-frame reading of the controls; installed once for the program, not per
  // launch.
  static void SetFrameRule(std::function<void(ThirdPersonInput&)> rule);

  static void Describe(Reflect<ThirdPersonInput>& r);

 private:
  struct Button {
    bool held = false;
    int64_t downFrame = -1;
    int64_t upFrame = -1;
  };
  const Button* FindButton(std::string_view name) const;
  std::array<Button, kButtons.size()> buttons_{};
};

}  // namespace outbreak
