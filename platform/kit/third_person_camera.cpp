#include "platform/kit/third_person_camera.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/kit/character_motor.h"

namespace outbreak {

void ThirdPersonCamera::Shake(float intensity, float duration) {
  if (!(intensity > 0) || !(duration > 0)) return;
  double now = engine().time().time;
  std::erase_if(shakes_, [now](const Shaking& s) { return s.ends <= now; });
  shakes_.push_back({intensity, now + duration});
}

float ThirdPersonCamera::ShakeIntensity() const {
  double now = engine().time().time;
  float felt = 0;
  for (const Shaking& s : shakes_)
    if (now < s.ends) felt = std::max(felt, s.intensity);
  return felt;
}

void ThirdPersonCamera::Describe(Reflect<ThirdPersonCamera>& r) {
  r.field("Target", &ThirdPersonCamera::Target);
  r.field("CrosshairAlpha", &ThirdPersonCamera::CrosshairAlpha);
  r.field("CrosshairVisible", &ThirdPersonCamera::CrosshairVisible);
}

OUTBREAK_COMPONENT(ThirdPersonCamera)

}  // namespace outbreak
