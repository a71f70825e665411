#pragma once
#include "platform/engine/engine.h"

namespace outbreak {

// Turns its object smoothly toward a target, every physics step.
class LookAtCamera : public Component {
 public:
  Ref<SceneObject> objectToLook;
  float damping = 6;

  void OnPhysicsStep() override;

  static void Describe(Reflect<LookAtCamera>& r);
};

}  // namespace outbreak
