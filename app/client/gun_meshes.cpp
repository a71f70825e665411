/*
 * Builds gun meshes in code from boxes, prisms and slanted blocks. GenerateGun switches on a
 * family and places its parts; GenerateGunModel looks a name up in a table and calls the function
 * beside it. Both start from an empty MeshData, hand it to the Builder inside a Gunsmith, add
 * parts through that and set the muzzle point on the mesh directly. The parts are separate shapes
 * laid against or into one another, so a measure changed in one often has to be followed in its
 * neighbours.
 */
#include "app/client/gun_meshes.h"

#include "app/client/mesh_builder.h"
#include "app/client/mesh_generator.h"

namespace outbreak {

namespace {

// Goes with a paint on the painted parts; the scope's lens is the one part with a colour of its
// own and no paint named.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kLens{0.2f, 0.45f, 0.6f, 1};

// What every gun is put together from.
struct Gunsmith {
  // Gunsmith g{Builder{m}} fills this by position, so a new non-static member belongs after it.
  Builder put;
  // The paints of a gun's parts: the body's finish, the metal, the grip and stock.
  static constexpr Paint body = Paint::Skin, metal = Paint::Top, wood = Paint::Bottom;

  void Box(Vec3 low, Vec3 high, Paint paint) { put.Box(low, high, kWhite, paint); }
  // Lies along Z at x = 0, with y as its centre line, not its underside. `from` may be the
  // greater: the M4A1's buffer tube runs back from -0.14 to -0.32. The paint is fixed to metal, so
  // round parts in another paint call put.Prism themselves.
  void Barrel(float y, float from, float to, float radius, int sides = 6) {
    put.Prism({0, y, from}, {0, y, to}, radius, sides, kWhite, metal);
  }
  // A slanted part from `from` down to `to` (a magazine, a stock): `half` across and deep.
  void Slant(Vec3 from, Vec3 to, glm::vec2 halfFrom, glm::vec2 halfTo, Paint paint) {
    put.Block(from, to, halfFrom, halfTo, kWhite, paint);
  }
  // Reaches from 0.03 behind z to 0.02 in front of it and hangs 0.11 below y = 0, so Grip(0) holds
  // the origin.
  void Grip(float z) { Box({-0.018f, -0.11f, z - 0.03f}, {0.018f, 0.0f, z + 0.02f}, wood); }
  // `top` is the height of the surface the sights stand on. The rear one is twice as wide, the
  // front one 0.004 taller, so its tip shows above the rear.
  void Sights(float rear, float front, float top) {
    Box({-0.008f, top, rear - 0.01f}, {0.008f, top + 0.018f, rear + 0.01f}, metal);
    Box({-0.004f, top, front - 0.008f}, {0.004f, top + 0.022f, front + 0.008f}, metal);
  }
};

void KrissVector(Gunsmith& g, MeshData& m) {
  g.Box({-0.025f, 0.0f, -0.1f}, {0.025f, 0.07f, 0.2f}, Gunsmith::body);
  // The lower drops forward of the trigger, the magazine straight down in front of it.
  g.Slant({0, 0.0f, 0.04f}, {0, -0.11f, 0.13f}, {0.024f, 0.045f}, {0.02f, 0.035f}, Gunsmith::body);
  // The magazine's top at -0.08 lies inside the lower, which ends at -0.11; without that overlap a
  // gap could show at the slanted end.
  g.Box({-0.014f, -0.24f, 0.11f}, {0.014f, -0.08f, 0.16f}, Gunsmith::metal);
  g.Box({-0.012f, 0.07f, -0.09f}, {0.012f, 0.084f, 0.19f}, Gunsmith::metal);
  g.Barrel(0.045f, 0.2f, 0.31f, 0.013f);
  // The folding stock's frame and its butt.
  g.Box({-0.008f, 0.02f, -0.32f}, {0.008f, 0.05f, -0.1f}, Gunsmith::wood);
  g.Box({-0.016f, -0.05f, -0.35f}, {0.016f, 0.06f, -0.31f}, Gunsmith::wood);
  // 0.084 is the top of the rail put on above; the two have to change together.
  g.Sights(-0.07f, 0.17f, 0.084f);
  g.Grip(0);
  // In every gun here the muzzle point lies 0.01 beyond the front end, here 0.31 + 0.01, at the
  // barrel's own height. Nothing derives it, so a longer barrel needs this line changed too.
  m.muzzle = {0, 0.045f, 0.32f};
}

void MP5(Gunsmith& g, MeshData& m) {
  g.Box({-0.022f, 0.0f, -0.12f}, {0.022f, 0.065f, 0.2f}, Gunsmith::body);
  // The curved magazine, in two pieces leaning forward.
  g.Slant({0, 0.0f, 0.08f}, {0, -0.09f, 0.1f}, {0.014f, 0.025f}, {0.014f, 0.025f}, Gunsmith::metal);
  // Starts at the point and with the half sizes the first piece ended on, so the two join. The
  // lean grows from 0.02 forward over the first 0.09 of drop to 0.05 over the second, which makes
  // the curve.
  g.Slant({0, -0.09f, 0.1f}, {0, -0.18f, 0.15f}, {0.014f, 0.025f}, {0.014f, 0.025f}, Gunsmith::metal);
  g.Box({-0.03f, -0.02f, 0.2f}, {0.03f, 0.055f, 0.33f}, Gunsmith::wood);  // the fat fore-end
  g.Barrel(0.035f, 0.33f, 0.39f, 0.012f);
  // The drum of the rear sight, the hood of the front one.
  g.put.Prism({0, 0.085f, -0.1f}, {0, 0.085f, -0.08f}, 0.016f, 8, kWhite, Gunsmith::metal);
  g.Box({-0.014f, 0.065f, 0.3f}, {0.014f, 0.1f, 0.33f}, Gunsmith::metal);
  // The sliding stock: two rods and a butt.
  for (float x : {-0.016f, 0.016f}) g.Box({x - 0.005f, 0.03f, -0.34f}, {x + 0.005f, 0.045f, -0.12f}, Gunsmith::metal);
  g.Box({-0.022f, -0.04f, -0.37f}, {0.022f, 0.06f, -0.33f}, Gunsmith::wood);
  g.Grip(0);
  m.muzzle = {0, 0.035f, 0.4f};
}

void Famas(Gunsmith& g, MeshData& m) {
  // A bullpup: the action behind the grip, the magazine behind it too.
  g.Box({-0.028f, 0.0f, -0.34f}, {0.028f, 0.09f, 0.22f}, Gunsmith::body);
  g.Box({-0.03f, -0.035f, -0.02f}, {0.03f, 0.0f, 0.22f}, Gunsmith::wood);  // the hand guard
  g.Slant({0, 0.0f, -0.15f}, {0, -0.15f, -0.12f}, {0.015f, 0.03f}, {0.015f, 0.03f}, Gunsmith::metal);
  // The long carry handle that is its sight.
  g.Box({-0.012f, 0.14f, -0.22f}, {0.012f, 0.165f, 0.17f}, Gunsmith::metal);
  // Two posts carry the handle: they fill the height between the body's top at 0.09 and the
  // handle's underside at 0.14.
  for (float z : {-0.2f, 0.15f}) g.Box({-0.01f, 0.09f, z - 0.015f}, {0.01f, 0.14f, z + 0.015f}, Gunsmith::metal);
  g.Barrel(0.05f, 0.22f, 0.52f, 0.012f);
  g.Box({-0.032f, -0.04f, -0.38f}, {0.032f, 0.09f, -0.34f}, Gunsmith::wood);  // the butt
  g.Grip(0);
  m.muzzle = {0, 0.05f, 0.53f};
}

void M4A1(Gunsmith& g, MeshData& m) {
  g.Box({-0.024f, 0.0f, -0.14f}, {0.024f, 0.08f, 0.16f}, Gunsmith::body);
  g.put.Prism({0, 0.045f, 0.16f}, {0, 0.045f, 0.38f}, 0.03f, 8, kWhite, Gunsmith::wood);  // round hand guard
  g.Barrel(0.045f, 0.38f, 0.58f, 0.011f);
  // Rises from 0.075, the hand guard's centre height 0.045 plus its radius 0.03.
  g.Box({-0.005f, 0.075f, 0.335f}, {0.005f, 0.13f, 0.355f}, Gunsmith::metal);  // the front sight's post
  g.Slant({0, 0.0f, 0.03f}, {0, -0.16f, 0.06f}, {0.015f, 0.03f}, {0.015f, 0.03f}, Gunsmith::metal);
  g.Box({-0.012f, 0.08f, -0.12f}, {0.012f, 0.096f, 0.15f}, Gunsmith::metal);  // the rail
  g.Box({-0.01f, 0.096f, -0.1f}, {0.01f, 0.12f, -0.06f}, Gunsmith::metal);    // the rear sight
  g.Barrel(0.055f, -0.14f, -0.32f, 0.016f, 8);                                  // the buffer tube
  // Begins at z = -0.26, short of the tube's end at -0.32, so the tube runs into the stock.
  g.Slant({0, 0.05f, -0.26f}, {0, 0.0f, -0.42f}, {0.022f, 0.03f}, {0.025f, 0.065f}, Gunsmith::wood);
  g.Grip(0);
  m.muzzle = {0, 0.045f, 0.59f};
}

void AK47(Gunsmith& g, MeshData& m) {
  g.Box({-0.025f, 0.0f, -0.16f}, {0.025f, 0.075f, 0.2f}, Gunsmith::body);
  g.Box({-0.028f, 0.01f, 0.2f}, {0.028f, 0.07f, 0.38f}, Gunsmith::wood);  // the hand guard
  g.Barrel(0.088f, 0.1f, 0.38f, 0.011f);                                  // the gas tube
  g.Barrel(0.04f, 0.38f, 0.64f, 0.011f);
  g.Box({-0.005f, 0.04f, 0.58f}, {0.005f, 0.1f, 0.6f}, Gunsmith::metal);
  // The banana magazine, curving forward.
  g.Slant({0, 0.0f, 0.07f}, {0, -0.07f, 0.095f}, {0.016f, 0.032f}, {0.016f, 0.032f}, Gunsmith::metal);
  g.Slant({0, -0.07f, 0.095f}, {0, -0.14f, 0.14f}, {0.016f, 0.032f}, {0.016f, 0.032f}, Gunsmith::metal);
  // Three pieces joined end to end, leaning forward 0.025, 0.045 and then 0.06 while the drop
  // stays at 0.07 or less, so the curve tightens towards the bottom.
  g.Slant({0, -0.14f, 0.14f}, {0, -0.2f, 0.2f}, {0.016f, 0.032f}, {0.016f, 0.032f}, Gunsmith::metal);
  g.Slant({0, 0.04f, -0.16f}, {0, -0.02f, -0.46f}, {0.022f, 0.035f}, {0.026f, 0.068f}, Gunsmith::wood);
  g.Sights(0.02f, 0.59f, 0.075f);
  g.Grip(0);
  m.muzzle = {0, 0.04f, 0.65f};
}

using Make = void (*)(Gunsmith&, MeshData&);
// Ties the name a caller asks for to the function that adds that model's parts.
struct Named {
  std::string_view name;
  Make make;
};
constexpr Named kModels[] = {
    {"KrissVector", KrissVector}, {"MP5", MP5}, {"Famas", Famas}, {"M4A1", M4A1}, {"AK47", AK47},
};

}  // namespace

// Returns the mesh by value with its name, parts and muzzle set. A value that no case handles
// would come back with its name but without parts, as the switch has no default.
MeshData GenerateGun(GunFamily family) {
  MeshData m;
  m.name = NameOf(family);
  Gunsmith g{Builder{m}};
  constexpr Paint body = Gunsmith::body, metal = Gunsmith::metal, wood = Gunsmith::wood;
  switch (family) {
    case GunFamily::Pistol:
      g.Box({-0.02f, 0.0f, -0.05f}, {0.02f, 0.06f, 0.15f}, body);
      g.Box({-0.016f, -0.035f, 0.0f}, {0.016f, 0.0f, 0.06f}, metal);  // trigger guard
      g.Sights(-0.04f, 0.14f, 0.06f);
      g.Grip(0);
      m.muzzle = {0, 0.04f, 0.16f};
      break;
    case GunFamily::Revolver:
      g.Box({-0.018f, 0.01f, -0.04f}, {0.018f, 0.055f, 0.03f}, body);
      g.put.Prism({0, 0.035f, 0.0f}, {0, 0.035f, 0.05f}, 0.03f, 6, kWhite, metal);  // the cylinder
      g.Barrel(0.045f, 0.05f, 0.22f, 0.012f);
      g.Box({-0.01f, 0.055f, 0.05f}, {0.01f, 0.062f, 0.22f}, body);  // barrel rib
      g.Sights(-0.03f, 0.21f, 0.062f);
      // Set back by 0.01 so that the grip's rear face, 0.03 further back, meets the frame's at
      // -0.04.
      g.Grip(-0.01f);
      m.muzzle = {0, 0.045f, 0.23f};
      break;
    case GunFamily::SubmachineGun:
      g.Box({-0.025f, 0.0f, -0.12f}, {0.025f, 0.08f, 0.2f}, body);
      g.Barrel(0.05f, 0.2f, 0.3f, 0.014f);
      g.Box({-0.015f, -0.17f, 0.05f}, {0.015f, 0.0f, 0.1f}, metal);
      g.Box({-0.015f, 0.02f, -0.3f}, {0.015f, 0.06f, -0.12f}, wood);
      g.Box({-0.02f, -0.06f, 0.12f}, {0.02f, 0.0f, 0.19f}, wood);  // fore grip
      g.Sights(-0.1f, 0.18f, 0.08f);
      g.Grip(0);
      m.muzzle = {0, 0.05f, 0.31f};
      break;
    case GunFamily::Rifle:
      g.Box({-0.025f, 0.0f, -0.18f}, {0.025f, 0.085f, 0.26f}, body);
      g.Barrel(0.05f, 0.26f, 0.6f, 0.013f);
      // Wraps the front of the body as well as the barrel. Its half width of 0.028 against the
      // body's 0.025 keeps the side faces apart where the two overlap.
      g.Box({-0.028f, 0.015f, 0.12f}, {0.028f, 0.08f, 0.36f}, wood);  // hand guard
      g.Slant({0, 0.0f, 0.06f}, {0, -0.17f, 0.11f}, {0.018f, 0.035f}, {0.018f, 0.035f}, metal);
      g.Slant({0, 0.04f, -0.18f}, {0, 0.02f, -0.45f}, {0.022f, 0.04f}, {0.025f, 0.06f}, wood);
      g.Box({-0.01f, 0.085f, -0.04f}, {0.01f, 0.11f, 0.06f}, metal);
      g.Sights(-0.03f, 0.34f, 0.08f);
      g.Grip(0);
      m.muzzle = {0, 0.05f, 0.61f};
      break;
    case GunFamily::Shotgun:
      g.Box({-0.025f, 0.0f, -0.12f}, {0.025f, 0.07f, 0.12f}, body);
      g.Barrel(0.05f, 0.12f, 0.62f, 0.018f, 8);
      g.Barrel(0.015f, 0.12f, 0.55f, 0.012f, 8);  // magazine tube
      g.put.Prism({0, 0.015f, 0.18f}, {0, 0.015f, 0.36f}, 0.022f, 8, kWhite, wood);  // the pump
      g.Slant({0, 0.035f, -0.12f}, {0, 0.0f, -0.45f}, {0.022f, 0.035f}, {0.025f, 0.06f}, wood);
      // Both sights stand at one spot near the muzzle and merge into a single bead, on the
      // barrel's top at 0.05 + 0.018.
      g.Sights(0.6f, 0.6f, 0.068f);
      g.Grip(0);
      m.muzzle = {0, 0.05f, 0.63f};
      break;
    case GunFamily::Sniper:
      g.Box({-0.025f, 0.0f, -0.18f}, {0.025f, 0.075f, 0.3f}, body);
      g.Barrel(0.045f, 0.3f, 0.85f, 0.012f);
      // The radius puts the scope's underside at 0.125 - 0.025 = 0.1, the height at which the two
      // mounts below end.
      g.Barrel(0.125f, -0.08f, 0.22f, 0.025f, 8);  // the scope
      g.put.Prism({0, 0.125f, 0.22f}, {0, 0.125f, 0.225f}, 0.02f, 8, kLens);
      g.Box({-0.012f, 0.075f, -0.02f}, {0.012f, 0.1f, 0.0f}, metal);
      g.Box({-0.012f, 0.075f, 0.14f}, {0.012f, 0.1f, 0.16f}, metal);
      g.Box({-0.012f, -0.09f, 0.04f}, {0.012f, 0.0f, 0.1f}, metal);
      g.Slant({0, 0.035f, -0.18f}, {0, 0.01f, -0.5f}, {0.022f, 0.04f}, {0.028f, 0.07f}, wood);
      g.Grip(0);
      m.muzzle = {0, 0.045f, 0.86f};
      break;
    case GunFamily::MachineGun:
      g.Box({-0.04f, -0.01f, -0.2f}, {0.04f, 0.1f, 0.3f}, body);
      // The underside lies at 0.05 - 0.02 = 0.03, where the tops of the folded bipod's legs are.
      g.Barrel(0.05f, 0.3f, 0.75f, 0.02f, 8);
      g.Box({-0.045f, 0.02f, 0.3f}, {0.045f, 0.085f, 0.45f}, wood);  // hand guard
      // Off centre on purpose of its numbers: x runs from -0.06 to 0.02, so the box hangs towards
      // -X.
      g.Box({-0.06f, -0.12f, 0.02f}, {0.02f, -0.01f, 0.14f}, metal);
      g.Box({-0.03f, 0.1f, -0.12f}, {0.03f, 0.13f, 0.12f}, metal);  // feed cover
      g.Slant({0, 0.04f, -0.2f}, {0, 0.02f, -0.48f}, {0.03f, 0.05f}, {0.03f, 0.07f}, wood);
      // The bipod, folded under the barrel.
      for (float x : {-0.015f, 0.015f}) g.Box({x - 0.005f, 0.02f, 0.5f}, {x + 0.005f, 0.03f, 0.7f}, metal);
      g.Sights(0.0f, 0.72f, 0.13f);
      g.Grip(0);
      m.muzzle = {0, 0.05f, 0.76f};
      break;
  }
  return m;
}

// Tries the table in order and compares names exactly, case included: "MP5" gives a mesh, "mp5"
// gives none.
std::optional<MeshData> GenerateGunModel(std::string_view name) {
  for (const Named& model : kModels) {
    if (model.name != name) continue;
    MeshData m;
    // Copies the text, since a string_view does not keep the caller's characters alive.
    m.name = std::string(name);
    Gunsmith g{Builder{m}};
    model.make(g, m);
    return m;
  }
  return std::nullopt;
}

}  // namespace outbreak
