#pragma once
#include <vector>

#include "platform/engine/math.h"

class dtNavMesh;

namespace outbreak {

// A built navigation mesh: Detour's mesh, the links that made it onto the mesh and what
// crossing each link area costs.
class NavMesh {
 public:
  // A link as it lies on the mesh: its ends snapped onto the polygons they join.
  struct Link {
    Vec3 start{0.0f};
    Vec3 end{0.0f};
  };
  struct AreaCost {
    unsigned char area = 0;
    float cost = 1;
  };

  NavMesh(dtNavMesh* detour, std::vector<Link> links, std::vector<AreaCost> areaCosts);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  dtNavMesh& detour() const { return *detour_; }
  const std::vector<Link>& links() const { return links_; }
  const std::vector<AreaCost>& areaCosts() const { return areaCosts_; }

 private:
  dtNavMesh* detour_;
  std::vector<Link> links_;
  std::vector<AreaCost> areaCosts_;
};

}  // namespace outbreak
