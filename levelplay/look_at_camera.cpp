/*
 * Eases the object's rotation toward its target by a fraction of the remaining angle on each
 * physics step.
 */
#include "levelplay/look_at_camera.h"

#include <algorithm>

namespace outbreak {

void LookAtCamera::OnPhysicsStep() {
  SceneObject* target = objectToLook.get();
  if (!target) return;
  Transform& t = transform();
  Vec3 direction = target->transform.position() - t.position();
  // Compares the squared distance, so this means closer than about a millionth of a unit.
  // Normalizing a zero vector would put NaN into the rotation.
  if (glm::dot(direction, direction) < 1e-12f) return;
  direction = glm::normalize(direction);
  Vec3 up(0, 1, 0);
  // A view direction parallel to the up vector defines no rotation, so within about one degree of
  // vertical the Z axis takes over as up.
  if (std::abs(glm::dot(direction, up)) > 0.9999f) up = Vec3(0, 0, 1);
  const Quat look = glm::quatLookAtLH(direction, up);
  // With damping 6 and a step of 0.02 seconds the share is 0.12. The clamp stops a long step from
  // overshooting the target.
  const float share = std::clamp(engine().time().delta * damping, 0.0f, 1.0f);
  t.SetRotation(glm::slerp(t.rotation(), look, share));
}

void LookAtCamera::Describe(Reflect<LookAtCamera>& r) {
  r.about("Turns its object smoothly toward a target, every physics step");
  r.field("objectToLook", &LookAtCamera::objectToLook, "what turns to face the camera");
  r.field("damping", &LookAtCamera::damping, "how quickly it turns to face the camera");
}

OUTBREAK_COMPONENT(LookAtCamera)

}  // namespace outbreak
