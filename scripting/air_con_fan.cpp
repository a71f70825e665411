/*
 * Turns its object by a small angle on each physics step.
 */
#include "scripting/air_con_fan.h"

namespace outbreak {

void AirConFan::OnPhysicsStep() {
  // Scaled by the step's time: speed 90 and delta 0.02 give 1.8 degrees.
  const float degrees = speed * engine().time().delta;
  transform().localRotation = transform().localRotation * EulerDegrees(Vec3(0, 0, degrees));
}

void AirConFan::Describe(Reflect<AirConFan>& r) {
  r.about("A fan that turns at a steady rate with the physics clock");
  r.field("speed", &AirConFan::speed, "degrees per second about its own z axis");
}

OUTBREAK_COMPONENT(AirConFan)

}  // namespace outbreak
