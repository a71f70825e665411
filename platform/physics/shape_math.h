#pragma once
// Small geometry shared by the colliders' closest-point answers.
#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"

namespace outbreak {

inline float MaxAbs(float a, float b) {
  return std::max(std::abs(a), std::abs(b));
}

// The point of a ball nearest to `point`; a point inside is its own.
inline Vec3 ClosestOnBall(Vec3 center, float radius, Vec3 point) {
  const Vec3 away = point - center;
  const float distance = glm::length(away);
  if (distance <= radius) return point;
  return center + away * (radius / distance);
}

}  // namespace outbreak
