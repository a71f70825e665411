/*
 * Turns the object a little each frame, scaling its speeds by the elapsed time so that the spin
 * rate does not depend on the frame rate.
 */
#include "scripting/rotation_controller.h"

namespace outbreak {

void RotationController::OnFrame() {
  // At the default speeds a frame of 0.1 s gives a step of 2, 4 and 8 degrees.
  const Vec3 degrees = Vec3(speedX, speedY, speedZ) * engine().time().delta;
  transform().localRotation = transform().localRotation * EulerDegrees(degrees);
}

void RotationController::Describe(Reflect<RotationController>& r) {
  r.field("speedX", &RotationController::speedX);
  r.field("speedY", &RotationController::speedY);
  r.field("speedZ", &RotationController::speedZ);
}

OUTBREAK_COMPONENT(RotationController)

}  // namespace outbreak
