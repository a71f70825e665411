#pragma once
#include "platform/physics/physics_collider.h"

namespace outbreak {

// A capsule standing along one of the object's axes; `height` runs from cap to cap.
class CapsuleCollider : public PhysicsCollider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0, 1, 2: along X, Y, Z

  static void Describe(Reflect<CapsuleCollider>& r);
  Vec3 ClosestPoint(Vec3 point) const override;

 private:
  struct Dimensions {
    int axis;
    float radius;
    float halfSegment;  // from the middle to the centre of either cap
  };
  Dimensions Scaled(Vec3 scale) const;
  void ShapeKey(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace outbreak
