#pragma once
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

class CharacterMotor;

// The camera rig that follows the controlled character: whom it follows, its crosshair and its
// shake. It keeps the offset from its target that it started with (over the right shoulder),
// turned with the target's camera angle and pitch (ThirdPersonInput), on a spring arm: a ball of
// ArmRadius swept each frame from the target's axis at the camera's height out to that place
// stops at the first piece of scenery, so the camera never passes into a wall, and lets the arm
// out again smoothly once the way is clear. It follows its target smoothly (FollowSharpness), but
// a target that jumps far (a respawn) is caught at once. While the target holds "Aim" the field
// of view narrows to AimZoom of itself. A shake jolts it about its place. All of it runs in game
// time, so it stands still while the game is paused.
class ThirdPersonCamera : public Component {
 public:
  // How far a shake of intensity 1 moves the camera; a grenade's 100 moves it some 10 cm.
  static constexpr float kShakeMetres = 0.001f;

  Ref<CharacterMotor> Target;
  float CrosshairAlpha = 1;
  bool CrosshairVisible = true;
  float ArmRadius = 0.2f;        // metres: how near the camera comes to a wall
  float FollowSharpness = 14;    // per second: how fast it closes on a moving target; 0 at once
  float AimZoom = 0.6f;          // the field of view while aiming, as a share of the usual
  // A target farther than this from where the camera follows it is caught at once.
  static constexpr float kCatchUpMetres = 3;
  // How fast a shortened arm lets out again, and how fast the zoom moves, per second.
  static constexpr float kArmOutMetresPerSecond = 4;
  static constexpr float kZoomPerSecond = 6;

  // How long the arm is this frame: the offset's length, or less where scenery is in the way.
  float ArmLength() const { return arm_; }

  // Shakes overlap: each runs its own duration, and the strongest running one is felt.
  void Shake(float intensity, float duration);
  // The strength felt now; 0 once every shake is over.
  float ShakeIntensity() const;
  // Where the shake puts the camera this frame, from where it would be without it.
  Vec3 ShakeOffset() const;

  void OnStart() override;
  void OnAfterFrame() override;

  static void Describe(Reflect<ThirdPersonCamera>& r);

 private:
  struct Shaking {
    float intensity;
    double ends;  // game time
  };
  std::vector<Shaking> shakes_;
  Vec3 offset_{0.0f};  // from the target, as the camera started
  Quat rotation_ = IdentityRotation();
  Vec3 shaken_{0.0f};  // the shake applied last frame, taken off before the next
  Vec3 followed_{0.0f};  // where the camera takes its target to be, trailing it smoothly
  bool following_ = false;
  float arm_ = 0;
  float zoom_ = 1;  // the share of the field of view applied now

  void Follow(const CharacterMotor& target, float seconds);
  void Zoom(bool aiming, float seconds);
};

}  // namespace outbreak
