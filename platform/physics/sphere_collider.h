#pragma once
#include "platform/physics/physics_collider.h"

namespace outbreak {

// A ball; a stretched object keeps it round with the largest of its scales.
class SphereCollider : public PhysicsCollider {
 public:
  float radius = 0.5f;

  static void Describe(Reflect<SphereCollider>& r);
  Vec3 ClosestPoint(Vec3 point) const override;

 private:
  float ScaledRadius(Vec3 scale) const;
  void ShapeKey(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace outbreak
