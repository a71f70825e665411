/*
 * Converts between Euler angles in degrees and quaternions.
 */
#include "platform/engine/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace outbreak {

Quat EulerDegrees(Vec3 d) {
  Vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
         glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 ToEulerDegrees(Quat q) {
  // Inverse of EulerDegrees (Y * X * Z), angles in 0..360.
  Mat4 m = glm::mat4_cast(q);
  // In Y * X * Z the third column's y entry is -sin(x); rounding may push it past 1, which asin
  // rejects.
  float sx = -m[2][1];
  sx = glm::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near 90 degrees of pitch, yaw and roll share an axis, so yaw carries both.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vec3 d = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (d[i] < 0) d[i] += 360.0f;
    if (d[i] >= 360.0f) d[i] -= 360.0f;
  }
  return d;
}

}  // namespace outbreak
