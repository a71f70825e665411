/*
 * Appends solids to a mesh as flat four-cornered faces. Block, Prism and Hexahedron work out
 * corners and pass each face to Quad with a rough outward direction; Box is an upright Block. Quad
 * alone writes vertices and indices, and it settles the winding, so callers may list a face's
 * corners in either direction round it.
 */
#include "app/client/mesh_builder.h"

#include <cmath>
#include <numbers>

namespace outbreak {

void Builder::Quad(const std::array<Vec3, 4>& c, Vec3 outward, Color color, Paint paint,
                   uint8_t bone) {
  // The normal comes from the first three corners, which must not lie on one line. The fourth may
  // repeat the first: the second triangle then has no area, which is how Prism draws its caps.
  Vec3 n = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
  const bool flip = glm::dot(n, outward) < 0;
  if (flip) n = -n;
  // Faces share no vertices, even where solids touch, since each needs its own normal for flat
  // shading. The indices are offset by what the mesh already holds.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& p : c) {
    MeshVertex v;
    v.position = p;
    v.normal = n;
    v.color = color;
    v.paint = static_cast<float>(paint);
    v.bones = {bone, 0, 0, 0};
    mesh.vertices.push_back(v);
  }
  const std::array<uint32_t, 6> front{0, 1, 2, 0, 2, 3}, back{0, 2, 1, 0, 3, 2};
  for (uint32_t i : flip ? back : front) mesh.indices.push_back(first + i);
}

void Builder::Block(Vec3 from, Vec3 to, glm::vec2 halfFrom, glm::vec2 halfTo, Color color,
                    Paint paint, BoneId bone) {
  // The two ends must differ, or the axis has no direction.
  const Vec3 axis = glm::normalize(to - from);
  // The helper must not be near parallel to the axis, or their cross product would vanish.
  const Vec3 helper = std::abs(axis.z) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
  Vec3 side = glm::normalize(glm::cross(helper, axis));
  if (std::abs(axis.y) > 0.9f) side = Vec3(1, 0, 0);  // limbs: across is the body's right
  const Vec3 deep = glm::normalize(glm::cross(axis, side));
  auto corner = [&](bool top, int sx, int sz) {
    const glm::vec2 h = top ? halfTo : halfFrom;
    return (top ? to : from) + side * (h.x * static_cast<float>(sx)) +
           deep * (h.y * static_cast<float>(sz));
  };
  const Vec3 centre = (from + to) * 0.5f;
  const auto b = static_cast<uint8_t>(bone);
  auto face = [&](std::array<Vec3, 4> c) {
    // The direction from the solid's centre to the face's centre points outward because the solid
    // is convex.
    Quad(c, (c[0] + c[1] + c[2] + c[3]) * 0.25f - centre, color, paint, b);
  };
  face({corner(false, -1, -1), corner(false, 1, -1), corner(false, 1, 1), corner(false, -1, 1)});
  face({corner(true, -1, -1), corner(true, 1, -1), corner(true, 1, 1), corner(true, -1, 1)});
  for (int sz : {-1, 1})
    face({corner(false, -1, sz), corner(false, 1, sz), corner(true, 1, sz), corner(true, -1, sz)});
  for (int sx : {-1, 1})
    face({corner(false, sx, -1), corner(false, sx, 1), corner(true, sx, 1), corner(true, sx, -1)});
}

void Builder::Box(Vec3 low, Vec3 high, Color color, Paint paint, BoneId bone) {
  const Vec3 c = (low + high) * 0.5f, h = (high - low) * 0.5f;
  Block(Vec3(c.x, low.y, c.z), Vec3(c.x, high.y, c.z), {h.x, h.z}, {h.x, h.z}, color, paint, bone);
}

void Builder::Prism(Vec3 from, Vec3 to, float radius, int sides, Color color, Paint paint, BoneId bone) {
  const Vec3 axis = glm::normalize(to - from);
  const Vec3 helper = std::abs(axis.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  // Both vectors are of unit length and square to the axis, so the rim is a true circle.
  const Vec3 u = glm::normalize(glm::cross(axis, helper)), w = glm::cross(axis, u);
  auto rim = [&](int i, Vec3 end) {
    const float a =
        2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    return end + (u * std::cos(a) + w * std::sin(a)) * radius;
  };
  const Vec3 centre = (from + to) * 0.5f;
  const auto b = static_cast<uint8_t>(bone);
  // Each step adds one side and a triangle on each cap: six sides make 18 quads, so 72 vertices.
  // The last step's i + 1 comes round to the first corner again.
  for (int i = 0; i < sides; ++i) {
    const std::array<Vec3, 4> side{rim(i, from), rim(i + 1, from), rim(i + 1, to), rim(i, to)};
    Quad(side, (side[0] + side[2]) * 0.5f - centre, color, paint, b);
    Quad({from, rim(i, from), rim(i + 1, from), from}, from - to, color, paint, b);
    Quad({to, rim(i, to), rim(i + 1, to), to}, to - from, color, paint, b);
  }
}

void Builder::Hexahedron(const std::array<Vec3, 8>& c, Color color, Paint paint) {
  Vec3 centre(0.0f);
  for (const Vec3& p : c) centre += p * 0.125f;
  // Bottom 0..3 and top 4..7, each going round the same way.
  const std::array<std::array<int, 4>, 6> faces{
      {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
  for (const auto& f : faces) {
    const std::array<Vec3, 4> q{c[f[0]], c[f[1]], c[f[2]], c[f[3]]};
    Quad(q, (q[0] + q[1] + q[2] + q[3]) * 0.25f - centre, color, paint, 0);
  }
}

}  // namespace outbreak
