#include "platform/kit/third_person_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/character_body.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/strike.h"
#include "platform/kit/third_person_input.h"
#include "platform/physics/physics.h"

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
  arm_ = glm::length(Vec3(offset_.x, 0, offset_.z));
}

void ThirdPersonCamera::Follow(const CharacterMotor& target, float seconds) {
  Transform& t = transform();
  const auto* input = target.object().GetComponent<ThirdPersonInput>();
  const float yaw = input ? input->CameraAngle : 0;
  const float pitch = input ? input->CameraPitch : 0;
  const Quat turn = YawRotation(yaw);
  const Vec3 feet = target.transform().position();
  if (!following_ || !(FollowSharpness > 0) || glm::distance(feet, followed_) > kCatchUpMetres)
    followed_ = feet;
  else
    followed_ += (feet - followed_) * (1 - std::exp(-FollowSharpness * seconds));
  following_ = true;
  // The arm runs level from the target's axis at the camera's height out to the shoulder place.
  const Vec3 pivot = followed_ + Vec3(0, offset_.y, 0);
  const Vec3 out = turn * Vec3(offset_.x, 0, offset_.z);
  const float full = glm::length(out);
  float reach = full;
  RaycastHit wall;
  if (full > 0 && ArmRadius > 0 &&
      Physics::SphereCast(
          pivot, ArmRadius, out, full, &wall,
          [](const RaycastHit& hit) { return IsScenery(*hit.collider); }, RaySolids::WithoutBodies))
    reach = wall.distance;
  // In at once, so that no frame looks through a wall; out again gently.
  arm_ = std::min(reach, arm_ + kArmOutMetresPerSecond * seconds);
  arm_ = std::clamp(arm_, 0.0f, full);
  t.SetPosition(full > 0 ? pivot + out * (arm_ / full) : pivot);
  t.SetRotation(turn * glm::angleAxis(glm::radians(-pitch), Vec3(1, 0, 0)) * rotation_);
  const bool aiming = input && input->GetButton("Aim");
  Zoom(aiming && target.isAlive, seconds);
}

void ThirdPersonCamera::Zoom(bool aiming, float seconds) {
  Camera* lens = object().GetComponent<Camera>();
  if (!lens) return;
  const float wanted = aiming ? std::clamp(AimZoom, 0.1f, 1.0f) : 1.0f;
  const float step = kZoomPerSecond * seconds;
  const float next = std::abs(wanted - zoom_) <= step ? wanted : zoom_ + (wanted > zoom_ ? step : -step);
  // A share of whatever the field is, so that a game rule that sets it (a wide view at a
  // respawn) keeps its say.
  if (next != zoom_) lens->fieldOfView = lens->fieldOfView / zoom_ * next;
  zoom_ = next;
}

void ThirdPersonCamera::OnAfterFrame() {
  Transform& t = transform();
  // A camera at rest is left untouched: going to the world and back every frame would creep.
  if (shaken_ != Vec3(0.0f)) t.SetPosition(t.position() - shaken_);
  if (CharacterMotor* target = Target.get())
    Follow(*target, engine().time().delta);
  else
    following_ = false;
  shaken_ = ShakeOffset();
  if (shaken_ != Vec3(0.0f)) t.SetPosition(t.position() + shaken_);
}

void ThirdPersonCamera::Describe(Reflect<ThirdPersonCamera>& r) {
  r.about("The camera rig that follows the controlled character: whom it follows, its crosshair "
          "and its shake");
  r.field("Target", &ThirdPersonCamera::Target, "the character the camera follows");
  r.field("CrosshairAlpha", &ThirdPersonCamera::CrosshairAlpha,
          "how solid the crosshair is drawn, 0 to 1");
  r.field("CrosshairVisible", &ThirdPersonCamera::CrosshairVisible, "whether the crosshair shows");
  r.field("ArmRadius", &ThirdPersonCamera::ArmRadius,
          "metres: how near the camera comes to a wall");
  r.field("FollowSharpness", &ThirdPersonCamera::FollowSharpness,
          "per second: how fast it closes on a moving target; 0 at once");
  r.field("AimZoom", &ThirdPersonCamera::AimZoom,
          "the field of view while aiming, as a share of the usual");
}

OUTBREAK_COMPONENT(ThirdPersonCamera)

}  // namespace outbreak
