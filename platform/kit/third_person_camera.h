#pragma once
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

class CharacterMotor;

// The camera rig that follows the controlled character: whom it follows, its crosshair and its
// shake. It keeps the offset from its target that it started with, turned with the target's
// camera angle and pitch (ThirdPersonInput), and a shake jolts it about that place. Shakes run
// in game time, so they stand still while the game is paused.
class ThirdPersonCamera : public Component {
 public:
  // How far a shake of intensity 1 moves the camera; a grenade's 100 moves it some 10 cm.
  static constexpr float kShakeMetres = 0.001f;

  Ref<CharacterMotor> Target;
  float CrosshairAlpha = 1;
  bool CrosshairVisible = true;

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
};

}  // namespace outbreak
