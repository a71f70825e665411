/*
 * Builds meshes in code and finds the right builder for a library name. A character goes through
 * fixed steps: joints, then solids hung on them, then stretching to its build, then bind poses
 * taken from the stretched skeleton. The axe, grenade, pickups and ring are rigid and put together
 * directly from Builder's solids. GenerateMesh tries the names in turn and passes on to the gun,
 * clothing and prop generators those it does not build here.
 */
#include "app/client/mesh_generator.h"

#include "app/client/gun_meshes.h"
#include "app/client/mesh_builder.h"
#include "app/client/prop_meshes.h"
#include "app/client/worn_meshes.h"

#include <array>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace outbreak {

namespace {

constexpr Color kShoes{0.12f, 0.11f, 0.10f, 1};
constexpr Color kHair{0.16f, 0.11f, 0.07f, 1};
constexpr Color kEyes{0.95f, 0.85f, 0.3f, 1};
constexpr Color kSteel{0.16f, 0.16f, 0.18f, 1};
// For parts with a paint other than Own, whose colour comes from the instance.
constexpr Color kWhite{1, 1, 1, 1};

// Height and width stretch the whole body in Shape, while head scales the head alone in Body,
// before that. The two multiply: the boss's head of 0.8 ends up 0.8 * 1.5 * 1.08 = 1.296 times as
// broad but only 0.864 times as high.
struct Build {
  float height = 1, width = 1, head = 1;
  bool zombie = false, hair = true;
};

Build BuildOf(CharacterKind kind) {
  switch (kind) {
    case CharacterKind::Survivor: return {1.0f, 1.0f, 1.0f, false, true};
    case CharacterKind::Companion: return {1.02f, 1.08f, 1.0f, false, true};
    case CharacterKind::Walker: return {1.0f, 1.0f, 1.0f, true, false};
    case CharacterKind::Runner: return {0.97f, 0.88f, 0.95f, true, true};
    case CharacterKind::Mutant: return {1.0f, 1.3f, 0.85f, true, false};
    case CharacterKind::Boss: return {1.08f, 1.5f, 0.8f, true, false};
  }
  return {};
}

// The joints are written in the mesh's frame for easy reading and stored as offsets from the
// parent. No bone is turned at rest, so plain subtraction gives the offset: the left forearm gets
// (-0.24, 1.16, 0) - (-0.21, 1.44, 0) = (-0.03, -0.28, 0). The table must stay in BoneId order,
// since a parent's id is used as its index, and the hips name themselves only to fill the field.
void Skeleton(MeshData& m) {
  struct Joint {
    BoneId id;
    BoneId parent;
    Vec3 at;  // in the mesh's frame
  };
  // Feet on the ground, facing +Z, the body's right towards +X.
  static constexpr std::array<Joint, kHumanBones> kJoints{{
      {BoneId::Hips, BoneId::Hips, {0, 0.95f, 0}},
      {BoneId::Spine, BoneId::Hips, {0, 1.05f, 0}},
      {BoneId::Chest, BoneId::Spine, {0, 1.3f, 0}},
      {BoneId::Head, BoneId::Chest, {0, 1.52f, 0}},
      {BoneId::UpperArmL, BoneId::Chest, {-0.21f, 1.44f, 0}},
      {BoneId::ForeArmL, BoneId::UpperArmL, {-0.24f, 1.16f, 0}},
      {BoneId::HandL, BoneId::ForeArmL, {-0.26f, 0.9f, 0}},
      {BoneId::UpperArmR, BoneId::Chest, {0.21f, 1.44f, 0}},
      {BoneId::ForeArmR, BoneId::UpperArmR, {0.24f, 1.16f, 0}},
      {BoneId::HandR, BoneId::ForeArmR, {0.26f, 0.9f, 0}},
      {BoneId::ThighL, BoneId::Hips, {-0.1f, 0.92f, 0}},
      {BoneId::ShinL, BoneId::ThighL, {-0.1f, 0.5f, 0.01f}},
      {BoneId::FootL, BoneId::ShinL, {-0.1f, 0.08f, 0}},
      {BoneId::ThighR, BoneId::Hips, {0.1f, 0.92f, 0}},
      {BoneId::ShinR, BoneId::ThighR, {0.1f, 0.5f, 0.01f}},
      {BoneId::FootR, BoneId::ShinR, {0.1f, 0.08f, 0}},
  }};
  for (const Joint& j : kJoints) {
    Bone b;
    b.name = BoneName(j.id);
    const bool root = j.id == BoneId::Hips;
    b.parent = root ? -1 : static_cast<int>(j.parent);
    b.translation = root ? j.at : j.at - kJoints[static_cast<size_t>(j.parent)].at;
    m.bones.push_back(b);
  }
}

Vec3 JointAt(const MeshData& m, BoneId bone) {
  // The fourth column of a bone's matrix is its position. The skeleton must exist by now.
  return Vec3(m.RestGlobals()[static_cast<size_t>(bone)][3]);
}

// All sizes are for the unstretched body, so this has to run before Shape. Neighbouring blocks
// overlap a little, as the hips up to 1.02 and the spine from 1.0, so that no gap shows between
// them.
void Body(MeshData& m, const Build& b) {
  Builder put{m};
  const Color c{1, 1, 1, 1};
  const float w = 1.0f;
  put.Block({0, 0.86f, 0}, {0, 1.02f, 0}, {0.17f * w, 0.11f}, {0.16f * w, 0.1f}, c, Paint::Bottom, BoneId::Hips);
  put.Block({0, 1.0f, 0}, {0, 1.22f, 0}, {0.155f, 0.1f}, {0.165f, 0.105f}, c, Paint::Top, BoneId::Spine);
  put.Block({0, 1.2f, 0}, {0, 1.48f, 0}, {0.17f, 0.11f}, {0.21f, 0.12f}, c, Paint::Top, BoneId::Chest);
  put.Block({0, 1.47f, 0}, {0, 1.57f, 0}, {0.05f, 0.05f}, {0.05f, 0.05f}, c, Paint::Skin, BoneId::Head);
  // The head grows from its base at 1.55, so a smaller one stays on the neck: at 0.8 its top is at
  // 1.75 instead of 1.8.
  const float h = b.head;
  put.Block({0, 1.55f, 0.01f}, {0, 1.55f + 0.25f * h, 0.01f}, {0.095f * h, 0.105f * h},
            {0.09f * h, 0.1f * h}, c, Paint::Skin, BoneId::Head);
  if (b.hair)
    put.Block({0, 1.55f + 0.19f * h, -0.005f}, {0, 1.55f + 0.28f * h, -0.005f}, {0.1f * h, 0.115f * h},
              {0.085f * h, 0.095f * h}, kHair, Paint::Own, BoneId::Head);
  if (b.zombie)
    for (float x : {-0.04f, 0.04f})
      put.Block({x * h, 1.55f + 0.14f * h, 0.1f * h}, {x * h, 1.55f + 0.16f * h, 0.1f * h},
                {0.018f, 0.018f}, {0.018f, 0.018f}, kEyes, Paint::Own, BoneId::Head);
  struct Limb {
    BoneId bone, next;
    glm::vec2 thick, thin;
    Paint paint;
  };
  // Each limb runs from its own joint to the next one and follows the upper bone, so it ends where
  // the next limb starts.
  const Limb limbs[] = {
      {BoneId::UpperArmL, BoneId::ForeArmL, {0.055f, 0.06f}, {0.045f, 0.05f}, Paint::Top},
      {BoneId::ForeArmL, BoneId::HandL, {0.045f, 0.045f}, {0.035f, 0.04f}, Paint::Skin},
      {BoneId::UpperArmR, BoneId::ForeArmR, {0.055f, 0.06f}, {0.045f, 0.05f}, Paint::Top},
      {BoneId::ForeArmR, BoneId::HandR, {0.045f, 0.045f}, {0.035f, 0.04f}, Paint::Skin},
      {BoneId::ThighL, BoneId::ShinL, {0.075f, 0.08f}, {0.06f, 0.065f}, Paint::Bottom},
      {BoneId::ShinL, BoneId::FootL, {0.055f, 0.06f}, {0.045f, 0.05f}, Paint::Bottom},
      {BoneId::ThighR, BoneId::ShinR, {0.075f, 0.08f}, {0.06f, 0.065f}, Paint::Bottom},
      {BoneId::ShinR, BoneId::FootR, {0.055f, 0.06f}, {0.045f, 0.05f}, Paint::Bottom},
  };
  for (const Limb& l : limbs)
    put.Block(JointAt(m, l.bone), JointAt(m, l.next), l.thick, l.thin, c, l.paint, l.bone);
  for (BoneId hand : {BoneId::HandL, BoneId::HandR}) {
    const Vec3 wrist = JointAt(m, hand);
    put.Block(wrist, wrist - Vec3(0, 0.1f, 0), {0.03f, 0.045f}, {0.025f, 0.04f}, c, Paint::Skin, hand);
  }
  for (BoneId foot : {BoneId::FootL, BoneId::FootR}) {
    const Vec3 ankle = JointAt(m, foot);
    // This block lies along Z, from heel to toe, and for that axis Block takes the first half size
    // as the height and the second as the width.
    put.Block(Vec3(ankle.x, 0.04f, -0.06f), Vec3(ankle.x, 0.04f, 0.17f), {0.05f, 0.045f},
              {0.045f, 0.035f}, kShoes, Paint::Own, foot);
  }
}

// Stretches the body to its build: taller, and broader across and through.
void Shape(MeshData& m, const Build& b) {
  // Depth takes the same factor as breadth, so a wide build is also thick.
  const Vec3 s(b.width * b.height, b.height, b.width * b.height);
  for (MeshVertex& v : m.vertices) {
    v.position *= s;
    // Normals are divided by the scale where positions are multiplied, which keeps them square to
    // faces that an uneven stretch has tilted.
    v.normal = glm::normalize(v.normal / s);
  }
  // Scaling the offsets alone moves every joint with the body, because no bone is turned at rest.
  for (Bone& bone : m.bones) bone.translation *= s;
}

// Has to follow Shape: the inverses must belong to the final joints, or the skin would be pulled
// out of place even at rest.
void BindPoses(MeshData& m) {
  m.inverseBind.clear();
  for (const Mat4& g : m.RestGlobals()) m.inverseBind.push_back(glm::inverse(g));
}

}  // namespace

MeshData GenerateCharacter(CharacterKind kind) {
  MeshData m;
  m.name = NameOf(kind);
  const Build b = BuildOf(kind);
  Skeleton(m);
  Body(m, b);
  Shape(m, b);
  BindPoses(m);
  m.MatchHumanBones();
  // A held item's grip lies in the palm; its barrel runs on down the hanging hand's length and
  // its top faces the way the body faces.
  m.grip = glm::translate(Mat4(1.0f), Vec3(0, -0.07f, 0.01f)) *
           glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(1, 0, 0));
  return m;
}

namespace {

// The haft runs along +Z from 0.08 behind the origin to 0.62 before it, so the origin lies where
// the hand holds it.
MeshData Axe() {
  MeshData m;
  m.name = "Axe";
  Builder put{m};
  // The head wears the material's body colour, the haft its grip.
  put.Prism({0, 0, -0.08f}, {0, 0, 0.62f}, 0.018f, 6, kWhite, Paint::Bottom);
  // The head rises from the haft, thinning from a half thickness of 0.008 to 0.004 while its half
  // length grows from 0.04 to 0.07.
  put.Block({0, 0.0f, 0.5f}, {0, 0.14f, 0.56f}, {0.008f, 0.04f}, {0.004f, 0.07f}, kWhite, Paint::Skin);
  return m;
}

MeshData Grenade() {
  MeshData m;
  m.name = "Grenade";
  Builder put{m};
  put.Prism({0, -0.05f, 0}, {0, 0.05f, 0}, 0.042f, 8, kWhite, Paint::Skin);
  put.Box({-0.012f, 0.05f, -0.012f}, {0.012f, 0.075f, 0.012f}, kSteel);
  put.Box({0.012f, 0.02f, -0.008f}, {0.03f, 0.075f, 0.008f}, kSteel);
  return m;
}

MeshData Pickup(std::string_view name) {
  MeshData m;
  m.name = std::string(name);
  m.bobs = true;
  Builder put{m};
  if (name == "CoinPickup") {
    // A disc standing upright, its axis along Z, reaching from 0.1 to 0.5 above the ground.
    put.Prism({0, 0.3f, -0.03f}, {0, 0.3f, 0.03f}, 0.2f, 12, kWhite, Paint::Skin);
  } else if (name == "HealthPickup") {
    put.Box({-0.22f, 0.0f, -0.15f}, {0.22f, 0.25f, 0.15f}, {0.95f, 0.95f, 0.93f, 1});
    // The two bars of the cross stand 0.01 out of the case at front and back; level with it, the
    // faces would flicker against each other.
    put.Box({-0.15f, 0.08f, -0.16f}, {0.15f, 0.17f, 0.16f}, kWhite, Paint::Skin);
    put.Box({-0.045f, 0.01f, -0.16f}, {0.045f, 0.24f, 0.16f}, kWhite, Paint::Skin);
  } else {
    // The last branch is the ammunition box, as GenerateMesh lets only three names in here.
    put.Box({-0.25f, 0.0f, -0.15f}, {0.25f, 0.22f, 0.15f}, kWhite, Paint::Skin);
    put.Box({-0.26f, 0.08f, -0.16f}, {0.26f, 0.13f, 0.16f}, {0.85f, 0.7f, 0.2f, 1});
  }
  return m;
}

// A flat band of light round the origin, 1 across at its outer edge, lying on the ground.
MeshData Ring() {
  MeshData m;
  m.name = "CheckpointRing";
  Builder put{m};
  constexpr int kSegments = 40;
  for (int i = 0; i < kSegments; ++i) {
    auto at = [](int step, float r, float y) {
      const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kSegments;
      return Vec3(std::cos(a) * r, y, std::sin(a) * r);
    };
    const float in = 0.42f, out = 0.5f, low = 0.0f, high = 0.04f;
    put.Quad({at(i, in, high), at(i, out, high), at(i + 1, out, high), at(i + 1, in, high)}, {0, 1, 0},
             kWhite, Paint::Skin, 0);
    put.Quad({at(i, in, low), at(i, out, low), at(i + 1, out, low), at(i + 1, in, low)}, {0, -1, 0},
             kWhite, Paint::Skin, 0);
    // The outward hint is the radius at the segment's start. It need not be the exact normal,
    // since Quad uses only which side it points to.
    put.Quad({at(i, out, low), at(i + 1, out, low), at(i + 1, out, high), at(i, out, high)},
             at(i, 1, 0), kWhite, Paint::Skin, 0);
    put.Quad({at(i, in, low), at(i + 1, in, low), at(i + 1, in, high), at(i, in, high)},
             -at(i, 1, 0), kWhite, Paint::Skin, 0);
  }
  return m;
}

}  // namespace

const char* NameOf(CharacterKind kind) {
  // Follows the order of the enum, as does the table for gun families; CharacterKindNamed and
  // GunFamilyNamed search these same names.
  static constexpr const char* kNames[] = {"Survivor", "Companion", "Walker", "Runner", "Mutant", "Boss"};
  return kNames[static_cast<size_t>(kind)];
}

const char* NameOf(GunFamily family) {
  static constexpr const char* kNames[] = {"Pistol",  "Revolver", "SubmachineGun", "Rifle",
                                           "Shotgun", "Sniper",   "MachineGun"};
  return kNames[static_cast<size_t>(family)];
}

std::optional<CharacterKind> CharacterKindNamed(std::string_view name) {
  // Boss has to stay the last kind, or those after it would not be found by name.
  for (int k = 0; k <= static_cast<int>(CharacterKind::Boss); ++k)
    if (name == NameOf(static_cast<CharacterKind>(k))) return static_cast<CharacterKind>(k);
  return std::nullopt;
}

std::optional<GunFamily> GunFamilyNamed(std::string_view name) {
  for (int f = 0; f <= static_cast<int>(GunFamily::MachineGun); ++f)
    if (name == NameOf(static_cast<GunFamily>(f))) return static_cast<GunFamily>(f);
  return std::nullopt;
}

// The first match wins, so a name taken by an earlier generator never reaches a later one.
// GenerateProp is asked last, for whatever is left.
std::optional<MeshData> GenerateMesh(std::string_view name) {
  if (auto kind = CharacterKindNamed(name)) return GenerateCharacter(*kind);
  if (auto family = GunFamilyNamed(name)) return GenerateGun(*family);
  if (auto model = GenerateGunModel(name)) return model;
  if (name == "Axe") return Axe();
  if (name == "Grenade") return Grenade();
  if (name == "CoinPickup" || name == "HealthPickup" || name == "AmmoPickup") return Pickup(name);
  if (name == "CheckpointRing") return Ring();
  if (auto worn = GenerateWorn(name)) return worn;
  return GenerateProp(name);
}

}  // namespace outbreak
