/*
 * Places the camera after each frame from the target's position and its input angles, then adds
 * the shake on top. OnStart records the local offset and rotation that OnAfterFrame builds on. The
 * shake applied is remembered in shaken_ and taken off at the start of the next pass, so shakes
 * never pile up in the position.
 */
#include "platform/kit/third_person_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/kit/character_body.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/third_person_input.h"

namespace outbreak {

void ThirdPersonCamera::Shake(float intensity, float duration) {
  // The negated comparisons turn away NaN as well as zero and negative values.
  if (!(intensity > 0) || !(duration > 0)) return;
  double now = engine().time().time;
  // Finished shakes are dropped only here, so readers must still check the end time of each entry.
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

Vec3 ThirdPersonCamera::ShakeOffset() const {
  const float intensity = ShakeIntensity();
  if (intensity == 0) return Vec3(0.0f);
  // Two unrelated wobbles across the view, driven by game time so that a pause freezes them.
  const double t = engine().time().time;
  const float across = static_cast<float>(std::sin(t * 53.0));
  const float up = static_cast<float>(std::sin(t * 71.0 + 1.3));
  // Each axis swings at most intensity times kShakeMetres: 100 gives 0.1. The rotation turns the
  // wobble into the camera's own sideways and up.
  return transform().rotation() * Vec3(across, up, 0) * (intensity * kShakeMetres);
}

void ThirdPersonCamera::OnStart() {
  offset_ = transform().localPosition;
  rotation_ = transform().localRotation;
}

void ThirdPersonCamera::OnAfterFrame() {
  Transform& t = transform();
  // A camera at rest is left untouched: going to the world and back every frame would creep.
  if (shaken_ != Vec3(0.0f)) t.SetPosition(t.position() - shaken_);
  if (CharacterMotor* target = Target.get()) {
    const auto* input = target->object().GetComponent<ThirdPersonInput>();
    const float yaw = input ? input->CameraAngle : 0;
    const float pitch = input ? input->CameraPitch : 0;
    const Quat turn = YawRotation(yaw);
    // Only yaw turns the offset; pitch tilts the view in place and does not swing the camera up or
    // down around the target.
    t.SetPosition(target->transform().position() + turn * offset_);
    // The pitch is negated because a positive turn about +X tips the +Z forward direction
    // downwards, while CameraPitch is positive looking up.
    t.SetRotation(turn * glm::angleAxis(glm::radians(-pitch), Vec3(1, 0, 0)) * rotation_);
  }
  // Must follow the placement above, since the offset is taken along the rotation just set.
  shaken_ = ShakeOffset();
  if (shaken_ != Vec3(0.0f)) t.SetPosition(t.position() + shaken_);
}

void ThirdPersonCamera::Describe(Reflect<ThirdPersonCamera>& r) {
  r.field("Target", &ThirdPersonCamera::Target);
  r.field("CrosshairAlpha", &ThirdPersonCamera::CrosshairAlpha);
  r.field("CrosshairVisible", &ThirdPersonCamera::CrosshairVisible);
}

OUTBREAK_COMPONENT(ThirdPersonCamera)

}  // namespace outbreak
