/*
 * Plans a route in three steps: snap both ends onto the mesh, find the chain of polygons between
 * them, then pull a straight line through that chain to get its corners. A step that fails yields
 * an empty list. The filter carries the mesh's area costs, so costly links are weighed as they are
 * for the crowd.
 */
#include "platform/nav/nav_path.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/nav_mesh.h"

namespace outbreak {

namespace {
constexpr int kQueryNodes = 2048;
// Limits both polygons and corners. A longer route is cut at its first 256 polygons and then ends
// like a partial path.
constexpr int kMaxPolys = 256;
// How far off the mesh an end may lie and still be snapped onto it.
constexpr float kReach[3] = {2.0f, 4.0f, 2.0f};
}  // namespace

void NavPathQuery::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavPathQuery::NavPathQuery(const NavMesh& mesh)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), filter_(std::make_unique<dtQueryFilter>()) {
  // A query that cannot be set up is dropped, and Corners then returns nothing.
  if (query_ && dtStatusFailed(query_->init(&mesh.detour(), kQueryNodes))) query_.reset();
  for (const NavMesh::AreaCost& c : mesh.areaCosts()) filter_->setAreaCost(c.area, c.cost);
}

NavPathQuery::~NavPathQuery() = default;

std::vector<Vec3> NavPathQuery::Corners(Vec3 from, Vec3 to) const {
  std::vector<Vec3> corners;
  if (!query_) return corners;
  dtPolyRef start = 0, end = 0;
  float startPoint[3], endPoint[3];
  // Finding no polygon within reach still counts as success in Detour and leaves the reference 0,
  // so both are tested.
  if (dtStatusFailed(query_->findNearestPoly(&from.x, kReach, filter_.get(), &start, startPoint)) ||
      dtStatusFailed(query_->findNearestPoly(&to.x, kReach, filter_.get(), &end, endPoint)) ||
      !start || !end)
    return corners;
  dtPolyRef polys[kMaxPolys];
  int count = 0;
  if (dtStatusFailed(query_->findPath(start, end, startPoint, endPoint, filter_.get(), polys, &count,
                                      kMaxPolys)) ||
      count == 0)
    return corners;
  // A partial path ends on the polygon nearest the goal: walk to the nearest point on it.
  float goal[3] = {endPoint[0], endPoint[1], endPoint[2]};
  if (polys[count - 1] != end) query_->closestPointOnPoly(polys[count - 1], endPoint, goal, nullptr);
  float points[kMaxPolys * 3];
  int pointCount = 0;
  if (dtStatusFailed(query_->findStraightPath(startPoint, goal, polys, count, points, nullptr,
                                              nullptr, &pointCount, kMaxPolys)))
    return corners;
  corners.reserve(static_cast<size_t>(pointCount));
  for (int i = 0; i < pointCount; ++i)
    corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
  return corners;
}

}  // namespace outbreak
