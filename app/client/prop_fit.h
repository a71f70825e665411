#pragma once
// Where a prop's mesh goes to stand for the collider it draws, so that what a player sees is
// what blocks him: the mesh's bounds stretched over the collider's box, or over the smallest
// upright box round a hull, turned a quarter when the mesh was drawn long the other way.
#include <vector>

#include "app/client/mesh_data.h"

namespace outbreak {

// An upright box in a collider's frame, turned `yaw` radians about Y.
struct PropBox {
  Vec3 centre{0.0f};
  Vec3 size{1.0f};
  float yaw = 0;
};

struct MeshBounds {
  Vec3 low{0.0f}, high{0.0f};
};

MeshBounds BoundsOf(const MeshData& mesh);
// The upright box of least footprint round the points.
PropBox BoxAroundHull(const std::vector<Vec3>& points);
// From the mesh's frame to the collider's.
Mat4 PropPlacement(const MeshBounds& mesh, const PropBox& box);

}  // namespace outbreak
