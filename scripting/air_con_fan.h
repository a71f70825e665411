#pragma once
// A fan that turns at a steady rate with the physics clock.

#include "platform/engine/engine.h"

namespace outbreak {

class AirConFan : public Component {
 public:
  float speed = 0;  // degrees per second about its own z axis

  void OnPhysicsStep() override;

  static void Describe(Reflect<AirConFan>& r);
};

}  // namespace outbreak
