#pragma once
#include "platform/engine/engine.h"

namespace outbreak {

// Keeps its object facing the main camera (labels and markers over characters).
class LockAtPlayer : public Component {
 public:
  Ref<SceneObject> camra;

  void OnEnable() override;
  void OnPhysicsStep() override;

  static void Describe(Reflect<LockAtPlayer>& r);
};

}  // namespace outbreak
