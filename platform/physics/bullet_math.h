#pragma once
// Between the engine's glm types and Bullet's. Only the physics library's own sources see Bullet.
#include <btBulletDynamicsCommon.h>

#include "platform/engine/math.h"

namespace outbreak {

inline btVector3 ToBullet(Vec3 v) {
  return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBullet(Quat q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 ToVec3(const btVector3& v) {
  return Vec3(v.x(), v.y(), v.z());
}
inline Quat ToQuat(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace outbreak
