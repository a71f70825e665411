/*
 * Builds wearable meshes from code: a name picks a pattern from a table, and the pattern sets
 * boxes, blocks and prisms over measurements of the survivor's body. GenerateWorn takes a
 * generated survivor, empties its geometry but keeps its skeleton, and lets the pattern write into
 * it through a Tailor. The measurements are fixed numbers, so they must be changed along with the
 * generated body. Heights run up y from the ground, z points forward and negative x is the left
 * side.
 */
#include "app/client/worn_meshes.h"

#include <algorithm>

#include "app/client/mesh_builder.h"
#include "app/client/mesh_generator.h"

namespace outbreak {

namespace {

// Goes with pieces painted by a material slot, whose colour comes from the material; a piece with
// Paint::Own brings a real colour instead.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kHole{0.05f, 0.05f, 0.06f, 1};
constexpr Color kGlass{0.12f, 0.16f, 0.2f, 1};
constexpr Color kSole{0.12f, 0.11f, 0.1f, 1};
constexpr Color kLightSole{0.9f, 0.9f, 0.86f, 1};
constexpr Color kCamo[] = {{0.2f, 0.24f, 0.14f, 1}, {0.36f, 0.3f, 0.2f, 1}, {0.12f, 0.13f, 0.1f, 1}};
// The enumerators' names say nothing of what is painted here: a jacket's cloth is Paint::Skin.
constexpr Paint kMain = Paint::Skin, kTrim = Paint::Top, kThird = Paint::Bottom;

// The survivor's body at rest, as the generator shapes it: where a shell goes over each part.
struct Part {
  Vec3 from, to;
  // Half sizes across the part at each end, x first and then z for an upright part; the shape
  // tapers between them.
  glm::vec2 halfFrom, halfTo;
  BoneId bone;
};
// The trunk parts overlap by 0.02 in height (hips to 1.02, belly from 1.0 to 1.22, chest from
// 1.2), so shells over them leave no gap at the seams.
constexpr Part kHips{{0, 0.86f, 0}, {0, 1.02f, 0}, {0.17f, 0.11f}, {0.16f, 0.1f}, BoneId::Hips};
constexpr Part kBelly{{0, 1.0f, 0}, {0, 1.22f, 0}, {0.155f, 0.1f}, {0.165f, 0.105f}, BoneId::Spine};
constexpr Part kChest{{0, 1.2f, 0}, {0, 1.48f, 0}, {0.17f, 0.11f}, {0.21f, 0.12f}, BoneId::Chest};
constexpr float kSide[] = {-1, 1};  // left, right

Part UpperArm(float side) {
  return {{0.21f * side, 1.44f, 0}, {0.24f * side, 1.16f, 0}, {0.055f, 0.06f}, {0.045f, 0.05f},
          side < 0 ? BoneId::UpperArmL : BoneId::UpperArmR};
}
// Begins where UpperArm ends, at the elbow, as Shin begins where Thigh ends. Move both ends
// together, or a sleeve or trouser leg comes apart at the joint.
Part ForeArm(float side) {
  return {{0.24f * side, 1.16f, 0}, {0.26f * side, 0.92f, 0}, {0.045f, 0.045f}, {0.038f, 0.042f},
          side < 0 ? BoneId::ForeArmL : BoneId::ForeArmR};
}
Part Thigh(float side) {
  return {{0.1f * side, 0.92f, 0}, {0.1f * side, 0.5f, 0.01f}, {0.075f, 0.08f}, {0.06f, 0.065f},
          side < 0 ? BoneId::ThighL : BoneId::ThighR};
}
Part Shin(float side) {
  return {{0.1f * side, 0.5f, 0.01f}, {0.1f * side, 0.1f, 0}, {0.055f, 0.06f}, {0.046f, 0.051f},
          side < 0 ? BoneId::ShinL : BoneId::ShinR};
}
BoneId Foot(float side) { return side < 0 ? BoneId::FootL : BoneId::FootR; }

struct Tailor {
  Builder put;

  // A part's shell, `grow` clear of it all round.
  void Shell(const Part& p, float grow, Paint paint, Color color = kWhite) {
    // Only the half sizes grow. The ends stay at the part's own, so a shell is no longer than the
    // part it covers.
    put.Block(p.from, p.to, p.halfFrom + grow, p.halfTo + grow, color, paint, p.bone);
  }
  // A band round the head between two heights.
  void HeadBand(float low, float high, float grow, Paint paint, Color color = kWhite) {
    // The head tapers from (0.095, 0.105) at 1.55 to (0.09, 0.1) at 1.8.
    auto half = [](float y) {
      // Heights outside that range continue the same slope: at 1.85, t is 1.2 and the half sizes
      // are 0.089 and 0.099.
      const float t = (y - 1.55f) / 0.25f;
      return glm::vec2(0.095f - 0.005f * t, 0.105f - 0.005f * t);
    };
    put.Block({0, low, 0.01f}, {0, high, 0.01f}, half(low) + grow, half(high) + grow, color, paint, BoneId::Head);
  }
  void Head(Vec3 low, Vec3 high, Paint paint, Color color = kWhite) { put.Box(low, high, color, paint, BoneId::Head); }
  // Patches of camouflage on the front and back of a shell over `p`.
  void Patches(const Part& p, float grow, int seed) {
    // Four patches climb the part, at 0.15, 0.37, 0.59 and 0.81 of its length, each set on the
    // shell's surface at that height. `grow` must therefore be the one the shell was made with, or
    // the patches sink in or float.
    for (int i = 0; i < 4; ++i) {
      const float t = 0.15f + 0.22f * static_cast<float>(i);
      const Vec3 at = p.from + (p.to - p.from) * t;
      const glm::vec2 h = p.halfFrom + (p.halfTo - p.halfFrom) * t + grow;
      // The column steps through left, middle and right: with seed 0 the offsets are -0.5, 0, 0.5
      // and again -0.5 of the half width. A patch reaches 0.35 to either side, so an outer one
      // ends at 0.85, inside the shell's edge. The same remainder picks the colour, so the seed
      // must not be negative.
      const float x = h.x * static_cast<float>((i + seed) % 3 - 1) * 0.5f;
      const Color c = kCamo[static_cast<size_t>((i + seed) % 3)];
      // Each box straddles the surface by 0.004 either way, which keeps its face from lying in the
      // same plane as the cloth.
      for (float face : kSide)
        put.Box({at.x + x - h.x * 0.35f, at.y - 0.03f, at.z + face * h.y - 0.004f},
                {at.x + x + h.x * 0.35f, at.y + 0.03f, at.z + face * h.y + 0.004f}, c, Paint::Own, p.bone);
    }
  }

  void Jacket(float grow) {
    Shell(kBelly, grow, kMain);
    Shell(kChest, grow, kMain);
    for (float s : kSide) {
      Shell(UpperArm(s), grow, kMain);
      Shell(ForeArm(s), grow, kMain);
    }
    put.Block({0, 1.46f, 0}, {0, 1.53f, -0.01f}, {0.1f, 0.085f}, {0.085f, 0.07f}, kWhite, kTrim, BoneId::Chest);
    // The strip's front, at 0.124, stays ahead of the chest shell even at its deepest, 0.12 at the
    // top; `grow` moves both alike.
    put.Box({-0.006f, 1.0f, 0.112f + grow}, {0.006f, 1.47f, 0.124f + grow}, kWhite, kTrim, BoneId::Chest);
  }
  void Trousers(float grow) {
    Shell(kHips, grow, kMain);
    for (float s : kSide) {
      Shell(Thigh(s), grow, kMain);
      Shell(Shin(s), grow, kMain);
    }
    // The band is wider than the hip shell it circles, by about 0.01 at these heights, so it shows
    // over the cloth.
    put.Block({0, 0.98f, 0}, {0, 1.03f, 0}, {0.172f + grow, 0.112f + grow}, {0.17f + grow, 0.11f + grow}, kWhite,
              kThird, BoneId::Hips);
    put.Box({-0.025f, 0.985f, 0.11f + grow}, {0.025f, 1.025f, 0.125f + grow}, kWhite, kTrim);
  }
  void Shoes(float grow, Color sole) {
    for (float s : kSide) {
      const float x = 0.1f * s;
      put.Block({x, 0.04f, -0.065f}, {x, 0.04f, 0.18f}, {0.05f + grow, 0.045f + grow}, {0.045f + grow, 0.035f + grow},
                kWhite, kMain, Foot(s));
      // As wide as the upper at its heel end, and a little longer at both ends, so a rim of sole
      // shows around the shoe.
      put.Box({x - 0.05f - grow, -0.012f, -0.07f}, {x + 0.05f + grow, 0.006f, 0.19f}, sole, Paint::Own, Foot(s));
      put.Box({x - 0.02f, 0.075f + grow, 0.04f}, {x + 0.02f, 0.085f + grow, 0.13f}, kWhite, kTrim, Foot(s));
    }
  }
  void BootShafts(float grow) {
    for (float s : kSide) {
      const Part shin = Shin(s);
      put.Block({shin.to.x, 0.07f, 0}, {shin.to.x, 0.3f, 0.004f}, {0.046f + grow, 0.051f + grow},
                {0.05f + grow, 0.055f + grow}, kWhite, kMain, shin.bone);
      // The cuff covers the shaft's open top at 0.3 and stands 0.003 out from it.
      put.Block({shin.to.x, 0.27f, 0}, {shin.to.x, 0.31f, 0.004f}, {0.053f + grow, 0.058f + grow},
                {0.053f + grow, 0.058f + grow}, kWhite, kTrim, shin.bone);
    }
  }
};

using Pattern = void (*)(Tailor&);

struct Cut {
  std::string_view name;
  // A plain function pointer: a pattern's lambda can't capture, and reaches the mesh only through
  // its Tailor.
  Pattern pattern;
};

const Cut kCuts[] = {
    {"Cap",
       [](Tailor& t) {
         t.HeadBand(1.735f, 1.85f, 0.008f, kMain);
         t.Head({-0.085f, 1.74f, 0.09f}, {0.085f, 1.752f, 0.21f}, kTrim);
         t.Head({-0.012f, 1.855f, -0.002f}, {0.012f, 1.868f, 0.022f}, kThird);
       }},
      {"Helmet",
       [](Tailor& t) {
         // Wider than the skull by more than a band would be at the crown, so this is a block of
         // its own; the band below it forms the rim.
         t.put.Block({0, 1.69f, 0.005f}, {0, 1.88f, 0.005f}, {0.12f, 0.132f}, {0.09f, 0.1f}, kWhite, kMain, BoneId::Head);
         t.HeadBand(1.685f, 1.71f, 0.03f, kTrim);
         for (float s : kSide) t.Head({0.09f * s - 0.006f, 1.57f, 0.0f}, {0.09f * s + 0.006f, 1.69f, 0.03f}, kThird);
       }},
      {"Beanie",
       [](Tailor& t) {
         t.put.Block({0, 1.72f, 0.005f}, {0, 1.89f, 0.0f}, {0.104f, 0.114f}, {0.07f, 0.08f}, kWhite, kMain, BoneId::Head);
         t.HeadBand(1.715f, 1.765f, 0.014f, kTrim);
         t.Head({-0.025f, 1.885f, -0.02f}, {0.025f, 1.93f, 0.03f}, kThird);
       }},
      {"GasMask",
       [](Tailor& t) {
         t.Head({-0.08f, 1.57f, 0.1f}, {0.08f, 1.71f, 0.13f}, kMain);
         // The lenses start at 0.128, just inside the plate's front at 0.13, so no gap shows
         // behind them.
         for (float s : kSide)
           t.put.Prism({0.037f * s, 1.68f, 0.128f}, {0.037f * s, 1.68f, 0.138f}, 0.024f, 10, kGlass, Paint::Own,
                       BoneId::Head);
         t.put.Prism({0, 1.6f, 0.13f}, {0, 1.585f, 0.2f}, 0.032f, 10, kWhite, kTrim, BoneId::Head);
         t.HeadBand(1.665f, 1.685f, 0.006f, kThird);
       }},
      {"HockeyMask",
       [](Tailor& t) {
         t.Head({-0.085f, 1.57f, 0.11f}, {0.085f, 1.79f, 0.124f}, kMain);
         // Holes are not cut: they are thin dark boxes laid on the plate's front at 0.124 and
         // standing 0.003 out.
         for (float s : kSide) t.Head({0.037f * s - 0.022f, 1.67f, 0.124f}, {0.037f * s + 0.022f, 1.7f, 0.127f}, Paint::Own, kHole);
         for (float x : {-0.03f, -0.01f, 0.01f, 0.03f}) t.Head({x - 0.005f, 1.6f, 0.124f}, {x + 0.005f, 1.61f, 0.127f}, Paint::Own, kHole);
         for (float s : kSide) t.Head({0.03f * s - 0.012f, 1.73f, 0.124f}, {0.03f * s + 0.012f, 1.76f, 0.127f}, kThird);
       }},
      {"SkullMask",
       [](Tailor& t) {
         t.Head({-0.088f, 1.56f, 0.11f}, {0.088f, 1.785f, 0.123f}, kMain);
         for (float s : kSide) t.Head({0.037f * s - 0.026f, 1.66f, 0.123f}, {0.037f * s + 0.026f, 1.71f, 0.126f}, Paint::Own, kHole);
         t.Head({-0.012f, 1.625f, 0.123f}, {0.012f, 1.65f, 0.126f}, Paint::Own, kHole);
         // Six upright slits, 0.02 apart, from x = -0.05 to 0.05.
         for (int i = 0; i < 6; ++i) {
           const float x = -0.05f + 0.02f * static_cast<float>(i);
           t.Head({x - 0.003f, 1.58f, 0.123f}, {x + 0.003f, 1.605f, 0.126f}, Paint::Own, kHole);
         }
       }},
      {"Aviators",
       [](Tailor& t) {
         for (float s : kSide) {
           t.Head({0.043f * s - 0.032f, 1.662f, 0.113f}, {0.043f * s + 0.032f, 1.705f, 0.121f}, kTrim);
           t.Head({0.093f * s - 0.004f, 1.698f, -0.02f}, {0.093f * s + 0.004f, 1.708f, 0.12f}, kMain);
         }
         t.Head({-0.085f, 1.703f, 0.112f}, {0.085f, 1.712f, 0.124f}, kMain);
       }},
      {"NightGoggles",
       [](Tailor& t) {
         t.HeadBand(1.7f, 1.73f, 0.007f, kThird);
         t.Head({-0.07f, 1.67f, 0.11f}, {0.07f, 1.72f, 0.13f}, kMain);
         for (float s : kSide) {
           t.put.Prism({0.035f * s, 1.695f, 0.13f}, {0.035f * s, 1.695f, 0.2f}, 0.022f, 10, kWhite, kTrim, BoneId::Head);
           t.put.Prism({0.035f * s, 1.695f, 0.2f}, {0.035f * s, 1.695f, 0.204f}, 0.017f, 10, {0.3f, 0.95f, 0.35f, 1},
                       Paint::Own, BoneId::Head);
         }
       }},
      {"Visor",
       [](Tailor& t) {
         t.Head({-0.094f, 1.655f, 0.112f}, {0.094f, 1.722f, 0.124f}, kTrim);
         for (float s : kSide) t.Head({0.094f * s - 0.006f, 1.66f, 0.0f}, {0.094f * s + 0.006f, 1.72f, 0.124f}, kMain);
         t.Head({-0.094f, 1.72f, 0.105f}, {0.094f, 1.73f, 0.126f}, kMain);
       }},
      {"Jacket", [](Tailor& t) { t.Jacket(0.012f); }},
      {"Armor",
       [](Tailor& t) {
         t.put.Block({0, 1.02f, 0}, {0, 1.47f, 0}, {0.19f, 0.14f}, {0.23f, 0.15f}, kWhite, kMain, BoneId::Chest);
         for (float s : kSide) {
           const Part arm = UpperArm(s);
           // The pad starts 0.03 above the shoulder and covers the first 40 percent of the upper
           // arm, down to about y = 1.33. It moves with the arm, not the chest.
           t.put.Block(arm.from + Vec3(0, 0.03f, 0), arm.from + (arm.to - arm.from) * 0.4f, {0.075f, 0.08f},
                       {0.068f, 0.074f}, kWhite, kTrim, arm.bone);
           t.Shell(arm, 0.008f, kThird);
         }
         for (float x : {-0.1f, 0.0f, 0.1f})
           t.put.Box({x - 0.04f, 1.08f, 0.14f}, {x + 0.04f, 1.18f, 0.17f}, kWhite, kThird, BoneId::Chest);
       }},
      {"Hoodie",
       [](Tailor& t) {
         t.Jacket(0.014f);
         // Bound to the chest though it rises behind the head, so it stays put when the head
         // turns.
         t.put.Block({0, 1.47f, -0.07f}, {0, 1.74f, -0.085f}, {0.11f, 0.05f}, {0.1f, 0.04f}, kWhite, kMain, BoneId::Chest);
         t.put.Box({-0.1f, 1.03f, 0.11f}, {0.1f, 1.15f, 0.13f}, kWhite, kTrim, BoneId::Spine);
       }},
      {"CamoJacket",
       [](Tailor& t) {
         t.Jacket(0.012f);
         t.Patches(kChest, 0.012f, 0);
         // Another seed than the chest's, so the columns and colours don't line up between the two
         // shells.
         t.Patches(kBelly, 0.012f, 1);
       }},
      {"Trousers", [](Tailor& t) { t.Trousers(0.01f); }},
      {"CargoTrousers",
       [](Tailor& t) {
         t.Trousers(0.01f);
         for (float s : kSide) {
           const Part thigh = Thigh(s);
           const float out = thigh.from.x + s * 0.075f;
           // On the left the outward step is negative (-0.175 to -0.2), so min and max put the
           // corners in order for both legs.
           t.put.Box({std::min(out, out + s * 0.025f), 0.6f, -0.045f}, {std::max(out, out + s * 0.025f), 0.72f, 0.045f},
                     kWhite, kTrim, thigh.bone);
         }
       }},
      {"CamoTrousers",
       [](Tailor& t) {
         t.Trousers(0.01f);
         for (float s : kSide) {
           t.Patches(Thigh(s), 0.01f, s < 0 ? 0 : 2);
           t.Patches(Shin(s), 0.01f, 1);
         }
       }},
      {"ArmoredTrousers",
       [](Tailor& t) {
         t.Trousers(0.01f);
         for (float s : kSide) {
           const Part shin = Shin(s), thigh = Thigh(s);
           // The pad spans the knee at 0.5 but belongs to the shin, so it swings with the lower
           // leg when the knee bends.
           t.put.Box({shin.from.x - 0.06f, 0.44f, 0.03f}, {shin.from.x + 0.06f, 0.56f, 0.095f}, kWhite, kTrim, shin.bone);
           t.put.Box({thigh.from.x - 0.07f, 0.62f, 0.05f}, {thigh.from.x + 0.07f, 0.84f, 0.1f}, kWhite, kThird, thigh.bone);
         }
       }},
      {"Sneakers", [](Tailor& t) { t.Shoes(0.006f, kLightSole); }},
      {"Boots",
       [](Tailor& t) {
         t.Shoes(0.008f, kSole);
         // Slimmer than the trousers' 0.01: at y = 0.3 the cuff's half width is 0.059 and the
         // trouser leg's 0.0605, so at the sides the leg covers the boot.
         t.BootShafts(0.006f);
       }},
};

}  // namespace

std::optional<MeshData> GenerateWorn(std::string_view name) {
  const Cut* cut = nullptr;
  // Names match exactly, case included. With a name listed twice the later entry would win.
  for (const Cut& c : kCuts)
    if (c.name == name) cut = &c;
  if (!cut) return std::nullopt;
  // The survivor's skeleton, without the body.
  MeshData m = GenerateCharacter(CharacterKind::Survivor);
  m.name = std::string(name);
  // Vertices and indices go together, as the indices would otherwise point at vertices that are
  // gone. This must come before the pattern runs, or its pieces would be lost too.
  m.vertices.clear();
  m.indices.clear();
  // The mark GatherWorn looks for; without it the mesh would not count as something put on.
  m.worn = true;
  // The builder writes into `m` itself, so `m` must stay in place until the pattern is done.
  Tailor t{Builder{m}};
  cut->pattern(t);
  return m;
}

}  // namespace outbreak
