/*
 * Gathers world-space boxes and triangles into two triangle soups, one walkable and one of
 * obstacles. Each Add method checks its whole input before it appends anything, so a refusal
 * leaves the soup as it was. Indices count from the start of the shared soup, which is why every
 * addition shifts its own by the vertices already there.
 */
#include "platform/nav/nav_geometry.h"

#include <cmath>

namespace outbreak {

namespace {

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Usable(const NavBox& box) {
  // The rotation need not be of unit length, since AddBox normalizes it, but one close to zero has
  // no direction to normalize and is refused.
  const Quat& q = box.rotation;
  return Finite(box.center) && Finite(box.size) && box.size.x > 0 && box.size.y > 0 &&
         box.size.z > 0 && std::isfinite(q.w) && Finite(Vec3(q.x, q.y, q.z)) &&
         glm::dot(q, q) > 1e-6f;
}

void Push(NavGeometry::Soup& soup, Vec3 v) {
  soup.vertices.insert(soup.vertices.end(), {v.x, v.y, v.z});
}

// Twelve triangles wound so that the top faces up (Recast reads walkability from the normal).
void AddBox(NavGeometry::Soup& soup, const NavBox& box) {
  // Taken before the corners go in: a second box finds 24 floats, so its corners start at index 8.
  const int base = static_cast<int>(soup.vertices.size() / 3);
  const Quat q = glm::normalize(box.rotation);
  const Vec3 h = box.size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // For i = 5, bits 0 and 2 are set, giving +x, -y, +z. The face table relies on this numbering.
    Vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    Push(soup, box.center + q * corner);
  }
  // Corner i: bit 0 = +x, bit 1 = +y, bit 2 = +z.
  static const int kFaces[12][3] = {
      {2, 6, 7}, {2, 7, 3},  // top (+y)
      {0, 1, 5}, {0, 5, 4},  // bottom
      {0, 4, 6}, {0, 6, 2},  // -x
      {1, 3, 7}, {1, 7, 5},  // +x
      {0, 2, 3}, {0, 3, 1},  // -z
      {4, 5, 7}, {4, 7, 6},  // +z
  };
  for (const auto& face : kFaces)
    for (int corner : face) soup.triangles.push_back(base + corner);
}

}  // namespace

bool NavGeometry::AddWalkableBox(const NavBox& box) {
  if (!Usable(box)) return false;
  AddBox(walkable_, box);
  return true;
}

bool NavGeometry::AddObstacleBox(const NavBox& box) {
  if (!Usable(box)) return false;
  AddBox(obstacles_, box);
  return true;
}

bool NavGeometry::AddWalkableTriangles(const std::vector<Vec3>& vertices,
                                       const std::vector<int>& indices) {
  // Three indices make a triangle, so 7 are refused; empty lists pass and add nothing.
  if (indices.size() % 3 != 0) return false;
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
  // Covers vertices no triangle uses as well, because all of them are copied.
  for (Vec3 v : vertices)
    if (!Finite(v)) return false;
  // Must be read before the vertices are pushed, or the new triangles would point past their own
  // corners.
  const int base = static_cast<int>(walkable_.vertices.size() / 3);
  for (Vec3 v : vertices) Push(walkable_, v);
  for (int i : indices) walkable_.triangles.push_back(base + i);
  return true;
}

}  // namespace outbreak
