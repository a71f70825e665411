#pragma once
#include <cstdio>
#include <string>

#include "platform/engine/math.h"

namespace outbreak {

// Numbers and points as the log shows them: "-1", "(1.5, 0, -2)".
inline std::string NumberText(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

inline std::string VecText(Vec3 v) {
  return "(" + NumberText(v.x) + ", " + NumberText(v.y) + ", " + NumberText(v.z) + ")";
}

}  // namespace outbreak
