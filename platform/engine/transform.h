#pragma once
#include <cstdint>

#include "platform/engine/math.h"

namespace outbreak {

class SceneObject;

// Position, rotation and scale relative to the parent; world values are derived through the
// parent chain. Forward is +Z, up is +Y, right is +X.
//
// World values are kept from one read to the next: a read checks that neither the local values
// nor any parent's pose changed since (a comparison per level of the chain) and derives them
// afresh only when one did, with the same arithmetic, so a kept value is the value a fresh
// derivation gives.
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

  // Names the world pose: the same number as long as neither the local values nor a parent's
  // pose (nor the parent) changed; never a number another pose of any transform had.
  uint64_t version() const { return World().version; }

 private:
  struct Local {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  struct Derived {
    Local local;              // what it was derived from
    const Transform* parent;  // and under which parent
    uint64_t parentVersion;   // in which pose
    uint64_t version = 0;     // 0: nothing derived yet
    Vec3 position;
    Quat rotation;
    // The matrices, once asked for.
    bool hasMatrix;
    bool hasInverse;
    Mat4 matrix;
    Mat4 inverse;
  };

  const Derived& World() const;
  const Mat4& WorldMatrix() const;
  const Mat4& WorldInverse() const;

  SceneObject* owner_;
  mutable Derived derived_;
};

}  // namespace outbreak
