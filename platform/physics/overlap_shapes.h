#pragma once
// Whether a ball reaches into (or touches) a box, a ball or a capsule, in the shape's own space.
// Internal to the physics library.
#include <btBulletDynamicsCommon.h>

namespace outbreak {

bool BallMeetsBox(const btVector3& centre, btScalar radius, const btVector3& halfExtents);
bool BallMeetsBall(const btVector3& centre, btScalar radius, btScalar otherRadius);
// A capsule round the origin along `axis` (0 X, 1 Y, 2 Z), as in RayEntersCapsule.
bool BallMeetsCapsule(const btVector3& centre, btScalar radius, int axis, btScalar halfHeight,
                      btScalar capsuleRadius);

}  // namespace outbreak
