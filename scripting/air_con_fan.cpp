/*
 * Adds a turn of speed times delta at each physics step: 90 degrees per second over 0.02 s gives
 * 1.8 degrees.
 */
#include "scripting/air_con_fan.h"

namespace outbreak {

void AirConFan::OnPhysicsStep() {
  const float degrees = speed * engine().time().delta;
  transform().localRotation = transform().localRotation * EulerDegrees(Vec3(0, 0, degrees));
}

void AirConFan::Describe(Reflect<AirConFan>& r) {
  r.field("speed", &AirConFan::speed);
}

OUTBREAK_COMPONENT(AirConFan)

}  // namespace outbreak
