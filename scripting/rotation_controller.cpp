/*
 * Turns the object a little further every frame by its speeds in degrees per second.
 */
#include "scripting/rotation_controller.h"

namespace outbreak {

void RotationController::OnFrame() {
  // Scaling by the frame time keeps the speed independent of the frame rate: 20, 40 and 80 over
  // 0.05 seconds give 1, 2 and 4 degrees.
  const Vec3 degrees = Vec3(speedX, speedY, speedZ) * engine().time().delta;
  // Multiplying on the right applies the turn about the object's own axes; on the left it would
  // use the parent's.
  transform().localRotation = transform().localRotation * EulerDegrees(degrees);
}

void RotationController::Describe(Reflect<RotationController>& r) {
  r.about("Spins a decoration about its own axes");
  r.field("speedX", &RotationController::speedX, "degrees per second about its own axes");
  r.field("speedY", &RotationController::speedY, "degrees per second about its own axes");
  r.field("speedZ", &RotationController::speedZ, "degrees per second about its own axes");
}

OUTBREAK_COMPONENT(RotationController)

}  // namespace outbreak
