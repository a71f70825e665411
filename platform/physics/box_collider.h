#pragma once
#include "platform/physics/physics_collider.h"

namespace outbreak {

class BoxCollider : public PhysicsCollider {
 public:
  Vec3 size{1.0f};  // edge lengths in the object's own space, before scale

  static void Describe(Reflect<BoxCollider>& r);
  Vec3 ClosestPoint(Vec3 point) const override;

 private:
  void ShapeKey(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace outbreak
