/*
 * Works out the transform that lays a mesh's bounds over a collider's box. BoundsOf measures the
 * mesh, BoxAroundHull reduces a hull's points to an upright box, and PropPlacement joins the two;
 * all are pure functions with no shared state.
 */
#include "app/client/prop_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace outbreak {

// A mesh without vertices gets zero bounds rather than the inverted limits the search starts from.
MeshBounds BoundsOf(const MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  MeshBounds b{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (const MeshVertex& v : mesh.vertices) {
    b.low = glm::min(b.low, v.position);
    b.high = glm::max(b.high, v.position);
  }
  return b;
}

PropBox BoxAroundHull(const std::vector<Vec3>& points) {
  if (points.empty()) return {Vec3(0.0f), Vec3(0.0f), 0};
  float low = points[0].y, high = points[0].y;
  for (const Vec3& p : points) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  // The least footprint has a side along the line between two of the points.
  PropBox best{Vec3(0.0f), Vec3(0.0f), 0};
  float bestArea = std::numeric_limits<float>::max();
  auto tryAlong = [&](glm::vec2 u) {
    const glm::vec2 w(-u.y, u.x);
    glm::vec2 from(std::numeric_limits<float>::max()), to(std::numeric_limits<float>::lowest());
    for (const Vec3& p : points) {
      const glm::vec2 q(glm::dot(glm::vec2(p.x, p.z), u), glm::dot(glm::vec2(p.x, p.z), w));
      from = glm::min(from, q);
      to = glm::max(to, q);
    }
    const glm::vec2 size = to - from;
    // The small margin keeps the earlier direction when two areas are practically equal, so
    // rounding does not decide the yaw.
    if (size.x * size.y >= bestArea - 1e-6f) return;
    bestArea = size.x * size.y;
    const glm::vec2 mid = (from + to) * 0.5f;
    const glm::vec2 centre = u * mid.x + w * mid.y;
    // The box's own X runs along u: a turn of yaw about Y takes (1, 0, 0) to (cos, 0, -sin).
    best = {Vec3(centre.x, (low + high) * 0.5f, centre.y), Vec3(size.x, high - low, size.y),
            std::atan2(-u.y, u.x)};
  };
  // Trying the X axis first gives an answer even when all the points share one footprint spot and
  // no pair has a direction.
  tryAlong({1, 0});
  // Every pair is measured against every point, so the cost grows with the cube of the count.
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j) {
      const glm::vec2 d(points[j].x - points[i].x, points[j].z - points[i].z);
      if (glm::length(d) > 1e-4f) tryAlong(glm::normalize(d));
    }
  return best;
}

Mat4 PropPlacement(const MeshBounds& mesh, const PropBox& box) {
  // A flat mesh is given a little thickness, so the scale below never divides by zero.
  const Vec3 drawn = glm::max(mesh.high - mesh.low, Vec3(1e-4f));
  // A mesh 2 by 4 in X and Z on a box 5 by 2 turns: the target becomes 2 by 5, and the quarter
  // turn lays the 5 along the box's X.
  const bool turn = (drawn.x > drawn.z) != (box.size.x > box.size.z);
  const Vec3 target = turn ? Vec3(box.size.z, box.size.y, box.size.x) : box.size;
  const float yaw = box.yaw + (turn ? std::numbers::pi_v<float> * 0.5f : 0.0f);
  // Read from the right: centre the mesh on the origin, scale, turn, then move. Scaling after the
  // turn would stretch the wrong axes.
  return glm::translate(Mat4(1.0f), box.centre) * glm::rotate(Mat4(1.0f), yaw, Vec3(0, 1, 0)) *
         glm::scale(Mat4(1.0f), target / drawn) *
         glm::translate(Mat4(1.0f), -(mesh.low + mesh.high) * 0.5f);
}

}  // namespace outbreak
