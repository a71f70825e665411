/*
 * Solves ray entry in closed form: slabs for the box, a quadratic for the ball, and for the
 * capsule a cylinder side joined to two balls. Directions must be of unit length. `entry` is
 * written only when a hit is found, and a start inside the shape counts as a miss.
 */
#include "platform/physics/ray_shapes.h"

#include <cmath>

namespace outbreak {

bool RayEntersBox(const btVector3& from, const btVector3& direction, const btVector3& halfExtents,
                  btScalar maxDistance, RayEntry& entry) {
  // The ray is inside the box while it is between all three pairs of faces, from the latest `near`
  // to the earliest `far`. From x = -5 along +X with half extent 1, that is 4 to 6.
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int across = -1;
  for (int i = 0; i < 3; ++i) {
    if (direction[i] == 0) {
      // Parallel to this pair of faces: between them all along, or never.
      if (from[i] < -halfExtents[i] || from[i] > halfExtents[i]) return false;
      continue;
    }
    const btScalar inverse = 1 / direction[i];
    btScalar near = (-halfExtents[i] - from[i]) * inverse;
    btScalar far = (halfExtents[i] - from[i]) * inverse;
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      across = i;
    }
    if (far < leave) leave = far;
    if (enter > leave) return false;
  }
  // A negative entry means the ray starts inside the box or has it behind.
  if (across < 0 || enter < 0 || enter > maxDistance) return false;
  entry.distance = enter;
  entry.normal = btVector3(0, 0, 0);
  // The entered face looks back against the ray: moving along +X gives a normal of -X.
  entry.normal[across] = direction[across] > 0 ? -1 : 1;
  return true;
}

bool RayEntersBall(const btVector3& from, const btVector3& direction, btScalar radius,
                   btScalar maxDistance, RayEntry& entry) {
  const btScalar outside = from.length2() - radius * radius;
  if (outside < 0) return false;
  const btScalar along = from.dot(direction);
  if (along > 0) return false;  // moving away from the centre, from outside
  const btScalar d = along * along - outside;
  if (d < 0) return false;
  // The smaller root is the entry. For radius 1 from 5 away, aimed at the centre, `outside` is 24,
  // d is 1 and the distance is 4.
  const btScalar distance = -along - std::sqrt(d);
  if (distance < 0 || distance > maxDistance) return false;
  entry.distance = distance;
  const btVector3 point = from + direction * distance;
  entry.normal = radius > 0 ? point / radius : -direction;
  return true;
}

bool RayEntersCapsule(const btVector3& from, const btVector3& direction, int axis,
                      btScalar halfHeight, btScalar radius, btScalar maxDistance, RayEntry& entry) {
  // Starting inside: nearer to the segment than the radius.
  btVector3 nearest(0, 0, 0);
  nearest[axis] = btClamped(from[axis], -halfHeight, halfHeight);
  if ((from - nearest).length2() < radius * radius) return false;

  bool found = false;
  // Each hit lowers `best`, so a later part counts only if it is no farther.
  btScalar best = maxDistance;
  // The side: the infinite cylinder round the axis, between the two ends.
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  // Zero when the ray runs along the axis; it can then enter only through an end.
  const btScalar a = direction[u] * direction[u] + direction[v] * direction[v];
  if (a > 0) {
    const btScalar b = from[u] * direction[u] + from[v] * direction[v];
    const btScalar c = from[u] * from[u] + from[v] * from[v] - radius * radius;
    const btScalar d = b * b - a * c;
    if (d >= 0) {
      const btScalar distance = (-b - std::sqrt(d)) / a;
      const btScalar height = from[axis] + direction[axis] * distance;
      if (distance >= 0 && distance <= best && height >= -halfHeight && height <= halfHeight) {
        best = distance;
        entry.distance = distance;
        entry.normal = from + direction * distance;
        entry.normal[axis] = 0;
        entry.normal /= radius;
        found = true;
      }
    }
  }
  // The two round ends.
  for (const btScalar end : {-halfHeight, halfHeight}) {
    btVector3 centre(0, 0, 0);
    centre[axis] = end;
    RayEntry cap;
    if (RayEntersBall(from - centre, direction, radius, best, cap)) {
      // Only the half that sticks out of the cylinder is the capsule's surface.
      const btScalar height = from[axis] + direction[axis] * cap.distance;
      // With halfHeight 1, a hit on the upper ball at height 0.8 lies within the cylinder and is
      // skipped, while 1.2 counts. At halfHeight 0 neither test applies and the capsule is a plain
      // ball.
      if ((end < 0 && height > end) || (end > 0 && height < end)) continue;
      best = cap.distance;
      entry = cap;
      found = true;
    }
  }
  return found;
}

}  // namespace outbreak
