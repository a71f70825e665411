#pragma once
// The engine's vector types: glm under the names the game uses.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace outbreak {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

inline Quat IdentityRotation() { return Quat(1, 0, 0, 0); }

// Euler angles in degrees, applied in the order Z, X, Y (roll, pitch, yaw) as scene files give them.
Quat EulerDegrees(Vec3 degrees);
Vec3 ToEulerDegrees(Quat q);

}  // namespace outbreak
