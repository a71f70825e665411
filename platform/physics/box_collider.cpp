/*
 * Gives a box both its Bullet shape and its closest-point answer, each from the same absolute
 * scaled half edges.
 */
#include "platform/physics/box_collider.h"

#include "platform/physics/bullet_math.h"

namespace outbreak {

void BoxCollider::Describe(Reflect<BoxCollider>& r) {
  r.base<PhysicsCollider>();
  r.field("size", &BoxCollider::size, "edge lengths in the object's own space, before scale");
}
OUTBREAK_COMPONENT(BoxCollider)

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
  const ShapeFrame frame = WorldFrame();
  // A mirrored scale would make the half edges negative and turn the clamp's limits round; size 2
  // at scale -3 gives 3.
  const Vec3 half = glm::abs(size * frame.scale) * 0.5f;
  const Vec3 local = glm::inverse(frame.rotation) * (point - frame.position);
  // A point inside the box passes the clamp unchanged and comes back as itself.
  return frame.position + frame.rotation * glm::clamp(local, -half, half);
}

void BoxCollider::ShapeKey(std::vector<float>& key) const {
  key.insert(key.end(), {center.x, center.y, center.z, size.x, size.y, size.z});
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  return std::make_unique<btBoxShape>(ToBullet(glm::abs(size * scale) * 0.5f));
}

}  // namespace outbreak
