#pragma once
#include <memory>
#include <vector>

#include "platform/engine/math.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace outbreak {

class NavMesh;

// Paths across one navigation mesh for whoever plans a walk itself instead of handing it to the
// crowd: the corners of the shortest way between two points, links included, with the mesh's area
// costs. The mesh must outlive the query.
class NavPathQuery {
 public:
  explicit NavPathQuery(const NavMesh& mesh);
  ~NavPathQuery();
  NavPathQuery(const NavPathQuery&) = delete;
  NavPathQuery& operator=(const NavPathQuery&) = delete;

  const NavMesh& mesh() const { return mesh_; }
  // The corners from `from` to `to`, both snapped onto the mesh, the last one the nearest
  // reachable point to `to`. Empty when either end is off the mesh.
  std::vector<Vec3> Corners(Vec3 from, Vec3 to) const;

 private:
  struct Free {
    void operator()(dtNavMeshQuery* query) const;
  };
  const NavMesh& mesh_;
  std::unique_ptr<dtNavMeshQuery, Free> query_;
  std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace outbreak
