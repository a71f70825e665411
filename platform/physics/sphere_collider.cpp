/*
 * Builds a Bullet sphere and answers closest-point queries from one scaled radius, so that the
 * simulated ball and the answers share a surface.
 */
#include "platform/physics/sphere_collider.h"

#include "platform/physics/bullet_math.h"
#include "platform/physics/shape_math.h"

namespace outbreak {

void SphereCollider::Describe(Reflect<SphereCollider>& r) {
  r.about("A ball; a stretched object keeps it round with the largest of its scales");
  r.base<PhysicsCollider>();
  r.field("radius", &SphereCollider::radius, "metres from the middle to the surface");
}
OUTBREAK_COMPONENT(SphereCollider)

float SphereCollider::ScaledRadius(Vec3 scale) const {
  // Signs are dropped, so a mirrored object still gets a ball: radius 0.5 under scale (1, -3, 2)
  // gives 1.5.
  return std::abs(radius) * MaxAbs(scale.x, MaxAbs(scale.y, scale.z));
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
  const ShapeFrame frame = WorldFrame();
  return ClosestOnBall(frame.position, ScaledRadius(frame.scale), point);
}

// Scale is left out of the key: SyncCollider compares it separately.
void SphereCollider::ShapeKey(std::vector<float>& key) const {
  key.insert(key.end(), {center.x, center.y, center.z, radius});
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

}  // namespace outbreak
