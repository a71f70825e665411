#pragma once
// The faces of a convex hull as a triangle list, for drawing MeshColliders.
#include <vector>

#include "platform/engine/math.h"

namespace outbreak {

// Empty for fewer than four points or points that span no volume.
std::vector<Vec3> HullTriangles(const std::vector<Vec3>& points);

}  // namespace outbreak
