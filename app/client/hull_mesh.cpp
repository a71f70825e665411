/*
 * Has Bullet compute the convex hull of a point set and cuts each of its faces into triangles.
 */
#include "app/client/hull_mesh.h"

#include <LinearMath/btConvexHullComputer.h>

namespace outbreak {

std::vector<Vec3> HullTriangles(const std::vector<Vec3>& points) {
  std::vector<Vec3> out;
  if (points.size() < 4) return out;
  std::vector<btScalar> coords;
  coords.reserve(points.size() * 3);
  // Flattened to three btScalar a point, matching the stride given to compute, whether Bullet is
  // built with float or double.
  for (const Vec3& p : points) coords.insert(coords.end(), {p.x, p.y, p.z});
  btConvexHullComputer hull;
  hull.compute(coords.data(), static_cast<int>(3 * sizeof(btScalar)), static_cast<int>(points.size()),
               0, 0);
  auto at = [&](int i) {
    const btVector3& v = hull.vertices[i];
    return Vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
  };
  for (int f = 0; f < hull.faces.size(); ++f) {
    // Each face is a loop of edges round its border: a fan from its first corner.
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const Vec3 corner = at(first->getSourceVertex());
    // Stops before the edge that returns to the first corner. A face a, b, c, d gives a-b-c and
    // a-c-d: two triangles fewer than it has corners.
    for (const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace();
         e->getNextEdgeOfFace() != first; e = e->getNextEdgeOfFace())
      out.insert(out.end(), {corner, at(e->getSourceVertex()), at(e->getTargetVertex())});
  }
  return out;
}

}  // namespace outbreak
