/*
 * Builds a convex hull from scaled points, both as the collider's Bullet shape and, afresh for
 * each query, as the target of a closest-point search. MakeHull serves both, so they agree on the
 * solid.
 */
#include "platform/physics/mesh_collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/bullet_math.h"

namespace outbreak {

void MeshCollider::Describe(Reflect<MeshCollider>& r) {
  r.about("The convex hull of a list of points: the shape for props whose closest point matters");
  r.base<PhysicsCollider>();
  r.field("vertices", &MeshCollider::vertices,
          "in the object's own space around center, before scale");
}
OUTBREAK_COMPONENT(MeshCollider)

std::unique_ptr<btConvexHullShape> MeshCollider::MakeHull(Vec3 scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  // The scale goes into the points themselves. Passing false puts off the bounds update, which is
  // then done once after the last point instead of for every one.
  for (const Vec3& v : vertices) hull->addPoint(ToBullet(v * scale), false);
  hull->recalcLocalAabb();
  // No rounding margin: the hull is exactly its points, for contacts and closest points alike.
  hull->setMargin(0);
  return hull;
}

Vec3 MeshCollider::ClosestPoint(Vec3 point) const {
  const ShapeFrame frame = WorldFrame();
  // An empty hull has no surface to search, so this must come before GJK.
  if (vertices.empty()) return frame.position;
  const std::unique_ptr<btConvexHullShape> hull = MakeHull(frame.scale);
  // A ball of radius 0 stands in for the query point, since GJK measures between two convex
  // shapes.
  btSphereShape probe(0);
  btVoronoiSimplexSolver simplex;
  btGjkPairDetector gjk(&probe, hull.get(), &simplex, nullptr);
  btGjkPairDetector::ClosestPointInput input;
  // The probe is shape A and the hull B. The order matters because the collector's point lies on
  // B, which is what makes it the answer returned below.
  input.m_transformA = ToBullet(point, IdentityRotation());
  input.m_transformB = ToBullet(frame.position, frame.rotation);
  btPointCollector result;
  gjk.getClosestPoints(input, result, nullptr);
  // Without a penetration solver GJK reports nothing for a point inside (or on) the hull.
  if (!result.m_hasResult || result.m_distance <= 0) return point;
  return ToVec3(result.m_pointInWorld);
}

void MeshCollider::ShapeKey(std::vector<float>& key) const {
  key.insert(key.end(), {center.x, center.y, center.z});
  // Every vertex adds three floats after the centre's three, so two vertices give a key of nine,
  // and moving, adding or reordering vertices changes it.
  for (const Vec3& v : vertices) key.insert(key.end(), {v.x, v.y, v.z});
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
  if (vertices.empty()) {
    Log::Write("physics: " + object().Path() + "'s MeshCollider has no vertices; it takes no part");
    // Callers must be ready for null, which here means that there is no shape.
    return nullptr;
  }
  return MakeHull(scale);
}

}  // namespace outbreak
