#pragma once
#include "platform/engine/math.h"

namespace outbreak {

class SceneObject;

// Position, rotation and scale relative to the parent; world values are derived through the
// parent chain. Forward is +Z, up is +Y, right is +X.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  Vec3 localPosition{0.0f};
  Quat localRotation = IdentityRotation();
  Vec3 localScale{1.0f};

  SceneObject& object() const { return *owner_; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 eulerAngles() const { return ToEulerDegrees(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(EulerDegrees(degrees)); }

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  Mat4 localToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));

 private:
  SceneObject* owner_;
};

}  // namespace outbreak
