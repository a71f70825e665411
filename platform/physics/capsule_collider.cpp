/*
 * Models a capsule as a segment with a radius, for Bullet and for closest-point queries. Both go
 * through Scaled, which settles the axis and the scaled sizes, so the two answers describe the
 * same solid.
 */
#include "platform/physics/capsule_collider.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/shape_math.h"

namespace outbreak {

void CapsuleCollider::Describe(Reflect<CapsuleCollider>& r) {
  r.about("A capsule standing along one of the object's axes; `height` runs from cap to cap");
  r.base<PhysicsCollider>();
  r.field("radius", &CapsuleCollider::radius, "metres across the middle, halved");
  r.field("height", &CapsuleCollider::height, "metres from cap to cap");
  r.field("direction", &CapsuleCollider::direction, "0, 1, 2: along X, Y, Z");
}
OUTBREAK_COMPONENT(CapsuleCollider)

CapsuleCollider::Dimensions CapsuleCollider::Scaled(Vec3 scale) const {
  // Any other direction falls back to Y here without a word; only MakeShape logs it.
  const int axis = direction >= 0 && direction <= 2 ? direction : 1;
  // A capsule's cross-section stays round, so of the two scales across the axis the larger in size
  // counts. For axis 2 the remainders pick 0 and 1.
  const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float r = std::abs(radius) * across;
  const float length = std::abs(height * scale[axis]);
  // Radius 0.5 and height 2 at scale 1 leave 1 - 0.5 = 0.5 on each side of the middle. When the
  // height is less than twice the radius this stops at 0, and the capsule becomes a ball of that
  // radius.
  return {axis, r, std::max(0.0f, length * 0.5f - r)};
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const {
  const ShapeFrame frame = WorldFrame();
  const Dimensions d = Scaled(frame.scale);
  Vec3 axis(0.0f);
  axis[d.axis] = 1.0f;
  axis = frame.rotation * axis;
  // The nearest spot on the middle segment reduces the question to a single ball centred there.
  const float along =
      glm::clamp(glm::dot(point - frame.position, axis), -d.halfSegment, d.halfSegment);
  return ClosestOnBall(frame.position + axis * along, d.radius, point);
}

void CapsuleCollider::ShapeKey(std::vector<float>& key) const {
  key.insert(key.end(),
             {center.x, center.y, center.z, radius, height, static_cast<float>(direction)});
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
  if (direction < 0 || direction > 2)
    Log::Write("physics: " + object().Path() + "'s CapsuleCollider direction " +
               std::to_string(direction) + " is not 0, 1 or 2; it stands along Y");
  const Dimensions d = Scaled(scale);
  // Bullet measures a capsule's height between the cap centres, so height 2 with radius 0.5 passes
  // 1.
  const float segment = d.halfSegment * 2.0f;
  if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, segment);
  if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, segment);
  return std::make_unique<btCapsuleShape>(d.radius, segment);
}

}  // namespace outbreak
