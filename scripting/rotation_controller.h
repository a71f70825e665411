#pragma once
// Spins a decoration about its own axes.

#include "platform/engine/engine.h"

namespace outbreak {

class RotationController : public Component {
 public:
  float speedX = 20, speedY = 40, speedZ = 80;  // degrees per second about its own axes

  void OnFrame() override;

  static void Describe(Reflect<RotationController>& r);
};

}  // namespace outbreak
