#pragma once
// The direction arrow over a character: turns smoothly toward its destination and reports the
// distance to the heads-up display.
#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace outbreak {

class RotateTowardPoint : public Component {
 public:
  static RotateTowardPoint* instence;  // the first arrow created

  Ref<SceneObject> Destination;  // may be empty: the arrow then stays as it is
  float RotationSpeed = 0;

  void OnCreate() override;
  void OnRemove() override;
  void OnFrame() override;

  static void Describe(Reflect<RotateTowardPoint>& r);
  static void ResetClassState() { instence = nullptr; }

 private:
  Vec3 direction_{0, 0, 1};
  Quat lookRotation_ = IdentityRotation();
};

}  // namespace outbreak
