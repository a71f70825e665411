/*
 * Compares squared distances, which spares a square root, from the ball's centre to the nearest
 * point of the other shape; touching counts as meeting.
 */
#include "platform/physics/overlap_shapes.h"

namespace outbreak {

bool BallMeetsBox(const btVector3& centre, btScalar radius, const btVector3& halfExtents) {
  // Clamping gives the box's nearest point: half extent 1, centre 1.5 and radius 0.5 just touch.
  btVector3 nearest = centre;
  nearest.setMax(-halfExtents);
  nearest.setMin(halfExtents);
  return (centre - nearest).length2() <= radius * radius;
}

bool BallMeetsBall(const btVector3& centre, btScalar radius, btScalar otherRadius) {
  const btScalar reach = radius + otherRadius;
  return centre.length2() <= reach * reach;
}

bool BallMeetsCapsule(const btVector3& centre, btScalar radius, int axis, btScalar halfHeight,
                      btScalar capsuleRadius) {
  btVector3 nearest(0, 0, 0);
  nearest[axis] = btClamped(centre[axis], -halfHeight, halfHeight);
  const btScalar reach = radius + capsuleRadius;
  return (centre - nearest).length2() <= reach * reach;
}

}  // namespace outbreak
