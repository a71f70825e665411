#pragma once
#include <vector>

#include "platform/engine/reflect.h"

namespace outbreak {

class CharacterMotor;

// The camera rig that follows the controlled character: whom it follows, its crosshair and its
// shake. Shakes run in game time, so they stand still while the game is paused.
class ThirdPersonCamera : public Component {
 public:
  Ref<CharacterMotor> Target;
  float CrosshairAlpha = 1;
  bool CrosshairVisible = true;

  // Shakes overlap: each runs its own duration, and the strongest running one is felt.
  void Shake(float intensity, float duration);
  // The strength felt now; 0 once every shake is over.
  float ShakeIntensity() const;

  static void Describe(Reflect<ThirdPersonCamera>& r);

 private:
  struct Shaking {
    float intensity;
    double ends;  // game time
  };
  std::vector<Shaking> shakes_;
};

}  // namespace outbreak
