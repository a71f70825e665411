#pragma once
// What a navigation mesh is built from, in world space: floors to walk on, obstacles that are
// never walked on, and links across what cannot be walked.
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace outbreak {

// A box by its centre, rotation and full size.
struct NavBox {
  Vec3 center{0.0f};
  Quat rotation = IdentityRotation();
  Vec3 size{1.0f};
};

// A crossing between two points of the mesh (a jump over a gap, a drop from a ledge). `cost`
// scales the link's length when paths are chosen: 1 costs as much as walking that far.
struct NavLink {
  Vec3 start{0.0f};
  Vec3 end{0.0f};
  bool bidirectional = true;
  float cost = 1;
  std::string source;  // who declared it, for messages
};

class NavGeometry {
 public:
  // False (and nothing added) for a box whose size is not positive or that is not finite.
  bool AddWalkableBox(const NavBox& box);
  bool AddObstacleBox(const NavBox& box);
  // Triangles by index into `vertices`; false (and nothing added) when an index is out of range.
  bool AddWalkableTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices);
  void AddLink(NavLink link) { links_.push_back(std::move(link)); }

  // Recast's layout: xyz per vertex, three indices per triangle.
  struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;
  };
  const Soup& walkable() const { return walkable_; }
  const Soup& obstacles() const { return obstacles_; }
  const std::vector<NavLink>& links() const { return links_; }

 private:
  Soup walkable_, obstacles_;
  std::vector<NavLink> links_;
};

}  // namespace outbreak
