#pragma once
// Where a ray enters a box, a ball or a capsule, in the shape's own space: exact answers, where a
// general convex cast only closes in on them. A ray that starts inside a shape does not enter it.
// Internal to the physics library.
#include <btBulletDynamicsCommon.h>

namespace outbreak {

struct RayEntry {
  btScalar distance;  // along the ray, whose direction is of unit length
  btVector3 normal;   // of the surface entered, in the shape's space
};

// `halfExtents` of a box round the origin.
bool RayEntersBox(const btVector3& from, const btVector3& direction, const btVector3& halfExtents,
                  btScalar maxDistance, RayEntry& entry);
bool RayEntersBall(const btVector3& from, const btVector3& direction, btScalar radius,
                   btScalar maxDistance, RayEntry& entry);
// A capsule round the origin: a segment from -halfHeight to +halfHeight along `axis` (0 X, 1 Y,
// 2 Z), widened by `radius`.
bool RayEntersCapsule(const btVector3& from, const btVector3& direction, int axis,
                      btScalar halfHeight, btScalar radius, btScalar maxDistance, RayEntry& entry);

}  // namespace outbreak
