#pragma once
// What the generator builds its meshes from: closed solids appended to one mesh, each bound
// whole to a bone (0 for rigid meshes).
#include <array>

#include <glm/vec2.hpp>

#include "app/client/mesh_data.h"

namespace outbreak {

struct Builder {
  MeshData& mesh;

  void Quad(const std::array<Vec3, 4>& c, Vec3 outward, Color color, Paint paint, uint8_t bone);
  // A box tapered from `halfFrom` (across, deep) at `from` to `halfTo` at `to`.
  void Block(Vec3 from, Vec3 to, glm::vec2 halfFrom, glm::vec2 halfTo, Color color, Paint paint,
             BoneId bone = BoneId::Hips);
  // An upright box between two corners.
  void Box(Vec3 low, Vec3 high, Color color, Paint paint = Paint::Own, BoneId bone = BoneId::Hips);
  // A closed prism of `sides` round `axis` (a disc, a barrel, a ring's segment).
  void Prism(Vec3 from, Vec3 to, float radius, int sides, Color color, Paint paint = Paint::Own,
             BoneId bone = BoneId::Hips);
  // A six-faced solid of any eight corners: the bottom four, then the top four above them in
  // the same order (a car's body following its slanted sides).
  void Hexahedron(const std::array<Vec3, 8>& corners, Color color, Paint paint = Paint::Own);
};

}  // namespace outbreak
