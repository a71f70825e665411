#pragma once
#include "platform/physics/physics_collider.h"

class btConvexHullShape;

namespace outbreak {

// The convex hull of a list of points: the shape for props whose closest point matters.
class MeshCollider : public PhysicsCollider {
 public:
  std::vector<Vec3> vertices;  // in the object's own space around center, before scale

  static void Describe(Reflect<MeshCollider>& r);
  // Found by GJK on the hull; with no vertices there is no volume and the answer is the
  // collider's own position.
  Vec3 ClosestPoint(Vec3 point) const override;

 private:
  std::unique_ptr<btConvexHullShape> MakeHull(Vec3 scale) const;
  void ShapeKey(std::vector<float>& key) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
};

}  // namespace outbreak
