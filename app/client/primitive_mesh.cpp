/*
 * Builds triangle lists for a box, a ball and a cylinder that span -0.5 to 0.5 on each axis.
 * PrimitiveTriangles raises the segment counts to a usable minimum and picks the builder; the flat
 * four-cornered pieces go through Quad, which splits them in two.
 */
#include "app/client/primitive_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace outbreak {

namespace {

constexpr int kFewestSegments = 3;

// The corners must follow the outline in order, since the split runs along the diagonal from a to
// c.
void Quad(std::vector<Vec3>& v, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  v.insert(v.end(), {a, b, c, a, c, d});
}

std::vector<Vec3> Box() {
  std::vector<Vec3> v;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-h, h}) {
      Vec3 c[4];
      for (int i = 0; i < 4; ++i) {
        Vec3 p(0.0f);
        p[axis] = side;
        // The two conditions walk round the face: (-,-), (+,-), (+,+), (-,+), the order Quad
        // needs.
        p[(axis + 1) % 3] = (i == 1 || i == 2) ? h : -h;
        p[(axis + 2) % 3] = (i >= 2) ? h : -h;
        c[i] = p;
      }
      Quad(v, c[0], c[1], c[2], c[3]);
    }
  return v;
}

// Ring 0 is the bottom pole and ring `rings` the top; with 6 rings, ring 3 has latitude 0, the
// equator.
Vec3 OnBall(int ring, int step, int around, int rings) {
  const float lat =
      std::numbers::pi_v<float> * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
  const float lon =
      2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(around);
  return 0.5f * Vec3(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
}

std::vector<Vec3> Sphere(int around, int rings) {
  std::vector<Vec3> v;
  auto at = [&](int r, int s) { return OnBall(r, s, around, rings); };
  // At the poles two corners of each quad fall together, so one of its triangles there has
  // practically no area.
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < around; ++s)
      Quad(v, at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
  return v;
}

std::vector<Vec3> Cylinder(int around) {
  std::vector<Vec3> v;
  auto rim = [around](int step, float y) {
    const float a =
        2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(around);
    return Vec3(0.5f * std::cos(a), y, 0.5f * std::sin(a));
  };
  for (int s = 0; s < around; ++s) {
    Quad(v, rim(s, -0.5f), rim(s, 0.5f), rim(s + 1, 0.5f), rim(s + 1, -0.5f));
    // Each step adds a side quad and one triangle for each cap, 12 vertices in all.
    v.insert(v.end(), {Vec3(0, 0.5f, 0), rim(s, 0.5f), rim(s + 1, 0.5f)});
    v.insert(v.end(), {Vec3(0, -0.5f, 0), rim(s + 1, -0.5f), rim(s, -0.5f)});
  }
  return v;
}

}  // namespace

std::vector<Vec3> PrimitiveTriangles(Primitive primitive, int around, int rings) {
  around = std::max(around, kFewestSegments);
  rings = std::max(rings, kFewestSegments);
  switch (primitive) {
    case Primitive::Box: return Box();
    case Primitive::Sphere:
      return Sphere(around, rings);
    case Primitive::Cylinder:
      return Cylinder(around);
  }
  return {};
}

}  // namespace outbreak
