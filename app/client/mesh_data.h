#pragma once
// A mesh of the library: indexed triangles with flat-shading normals and colours, and for a
// character its skeleton. A vertex follows up to four bones by weight; a mesh without bones is
// rigid. A vertex's paint says which of its instance's colours it takes (skin, top, bottom), so
// that one mesh serves a whole horde in different clothes and a gun in every tier's finish.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace outbreak {

// Which colour of the instance a vertex takes; Own keeps the vertex's colour.
enum class Paint : uint8_t { Own = 0, Skin = 1, Top = 2, Bottom = 3 };
inline constexpr size_t kPaintColours = 3;

struct MeshVertex {
  Vec3 position{0.0f};
  Vec3 normal{0, 1, 0};
  Color color;
  float paint = 0;  // a Paint, as the shader reads it
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

// A bone's place in its parent's frame at rest; the root's parent is -1 and parents come first.
struct Bone {
  std::string name;
  int parent = -1;
  Vec3 translation{0.0f};
  Quat rotation = IdentityRotation();
};

// The bones every generated character has, in this order; an artist's skeleton that uses these
// names is animated by the same clips.
enum class BoneId : uint8_t {
  Hips, Spine, Chest, Head,
  UpperArmL, ForeArmL, HandL, UpperArmR, ForeArmR, HandR,
  ThighL, ShinL, FootL, ThighR, ShinR, FootR,
};
inline constexpr size_t kHumanBones = 16;
const char* BoneName(BoneId bone);

struct MeshData {
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  std::vector<Bone> bones;        // empty: a rigid mesh
  std::vector<Mat4> inverseBind;  // per bone: from the mesh's frame to the bone's at rest
  std::vector<int> human;         // per bone: the BoneId of the same name, -1 for none
  // Where a held item sits in the hand bone's frame (for a character), or where the hand holds
  // the item in its own frame (for a gun or a blade).
  Mat4 grip{1.0f};
  // The muzzle of a gun in its own frame, where flashes and tracers start.
  Vec3 muzzle{0, 0, 0.5f};
  // A pickup: it bobs and turns over the ground and shines by itself.
  bool bobs = false;
  // Shines by itself where it stands (a beacon).
  bool glows = false;
  // Put on over a character (a hat, a jacket, boots): built on the generated people's skeleton
  // at rest, drawn by whoever wears it and following their bones, never on its own.
  bool worn = false;

  bool skinned() const { return !bones.empty(); }
  // The index of a bone by name, -1 when it has none.
  int FindBone(const std::string& bone) const;
  // Fills `human` from the bones' names.
  void MatchHumanBones();
  // Each bone's place in the mesh's frame at rest.
  std::vector<Mat4> RestGlobals() const;
};

}  // namespace outbreak
