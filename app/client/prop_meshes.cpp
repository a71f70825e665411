#include "app/client/prop_meshes.h"

#include <array>
#include <cmath>

#include "app/client/mesh_builder.h"

namespace outbreak {

namespace {

constexpr Color kPaint{1, 1, 1, 1};  // painted Skin: the colour of the material of the mesh's name
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kGlass{0.12f, 0.16f, 0.2f, 1};
constexpr Color kChrome{0.55f, 0.56f, 0.58f, 1};
constexpr Color kCharred{0.13f, 0.12f, 0.11f, 1};
constexpr Color kRust{0.35f, 0.2f, 0.12f, 1};
constexpr Color kPlank{0.5f, 0.35f, 0.2f, 1};
constexpr Color kDarkWood{0.32f, 0.22f, 0.13f, 1};
constexpr Color kSacking{0.55f, 0.5f, 0.36f, 1};
constexpr Color kConcrete{0.62f, 0.61f, 0.58f, 1};
constexpr Color kSteel{0.3f, 0.32f, 0.34f, 1};
constexpr Color kHazard{0.85f, 0.68f, 0.12f, 1};
constexpr Color kRed{0.8f, 0.1f, 0.08f, 1};
constexpr Color kBlue{0.1f, 0.25f, 0.85f, 1};
constexpr Color kLamp{1.0f, 0.9f, 0.5f, 1};

void Wheels(Builder& put, float halfTrack, float width, float radius,
            std::initializer_list<float> axles) {
  for (float z : axles)
    for (float side : {-1.0f, 1.0f})
      put.Prism({side * (halfTrack - width), radius, z}, {side * halfTrack, radius, z}, radius, 10,
                kTyre);
}

// Boards laid edge on edge along X from `bottom` up, each `pitch` high with a thin recessed seam
// on top, in two colours by turns.
struct BoardRows {
  int count;
  float halfWide, bottom, pitch, seam, halfDeep;
};

void Boards(Builder& put, const BoardRows& r, Color even, Color odd, Paint paint, Color seam) {
  for (int i = 0; i < r.count; ++i) {
    const float y = r.bottom + r.pitch * static_cast<float>(i), top = y + r.pitch - r.seam;
    put.Box({-r.halfWide, y, -r.halfDeep}, {r.halfWide, top, r.halfDeep}, i % 2 ? odd : even,
            paint);
    put.Box({-r.halfWide + 0.05f, top, -r.halfDeep + 0.02f},
            {r.halfWide - 0.05f, y + r.pitch, r.halfDeep - 0.02f}, seam);
  }
}

// The two steel posts, 3 high, a gate or a door hangs between, `halfSpan` either side.
void Posts(Builder& put, float halfSpan) {
  for (float x : {-halfSpan, halfSpan}) put.Box({x - 0.1f, 0, -0.2f}, {x + 0.1f, 3, 0.2f}, kSteel);
}

// A saloon over the slanted hull the levels give it: 2 across and 4.4 long at the ground, its
// roof 1.6 across and 2.2 long at 1.4, a little back of the middle.
enum class CarLook { Plain, Police, Burnt };

MeshData Car(const char* name, CarLook look) {
  MeshData m;
  m.name = name;
  Builder put{m};
  constexpr float kHigh = 1.4f;
  // The hull at height y, drawn `inset` inside it.
  auto slice = [](float y, float inset) {
    const float t = y / kHigh;
    const float half = 1.0f - 0.2f * t - inset, front = -2.2f + 1.2f * t + inset,
                back = 2.2f - t - inset;
    return std::array<Vec3, 4>{Vec3(-half, y, front), Vec3(half, y, front), Vec3(half, y, back),
                               Vec3(-half, y, back)};
  };
  auto solid = [&](float low, float high, float inset, Color c, Paint p) {
    const auto a = slice(low, inset), b = slice(high, inset);
    put.Hexahedron({a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]}, c, p);
  };
  const bool burnt = look == CarLook::Burnt;
  const Color body = burnt                     ? kRust
                     : look == CarLook::Police ? Color{0.92f, 0.92f, 0.9f, 1}
                                               : kPaint;
  const Paint paint = look == CarLook::Plain ? Paint::Skin : Paint::Own;
  Wheels(put, 0.86f, 0.22f, 0.32f, {-1.35f, 1.35f});
  solid(0.22f, 0.45f, 0.02f, burnt ? kCharred : kSteel, Paint::Own);  // sills and bumpers
  solid(0.45f, 0.78f, 0.03f, body, paint);
  solid(0.78f, 1.22f, 0.1f, burnt ? kCharred : kGlass, Paint::Own);
  solid(1.22f, 1.3f, 0.1f, look == CarLook::Police ? Color{0.08f, 0.08f, 0.1f, 1} : body, paint);
  if (look == CarLook::Police) {
    put.Box({-0.35f, 1.3f, 0.0f}, {0.0f, 1.39f, 0.22f}, kRed);
    put.Box({0.0f, 1.3f, 0.0f}, {0.35f, 1.39f, 0.22f}, kBlue);
  }
  for (float side : {-1.0f, 1.0f})  // headlights in the front face
    put.Box({side * 0.72f - 0.14f, 0.55f, -1.93f}, {side * 0.72f + 0.14f, 0.68f, -1.9f},
            burnt ? kCharred : kLamp);
  return m;
}

// A panel van: a tall box with its windscreen low at the front.
MeshData Van() {
  MeshData m;
  m.name = "Van";
  Builder put{m};
  Wheels(put, 1.02f, 0.24f, 0.34f, {-1.45f, 1.45f});
  put.Box({-1.08f, 0.22f, -2.25f}, {1.08f, 0.42f, 2.25f}, kSteel);
  put.Box({-1.1f, 0.42f, -2.25f}, {1.1f, 1.78f, 2.25f}, kPaint, Paint::Skin);
  put.Box({-1.0f, 1.1f, -2.27f}, {1.0f, 1.6f, -2.25f}, kGlass);
  for (float side : {-1.0f, 1.0f})
    put.Box({side * 0.8f - 0.14f, 0.6f, -2.27f}, {side * 0.8f + 0.14f, 0.74f, -2.25f}, kLamp);
  return m;
}

// A lorry: its cab at the front, the cargo box behind, on a chassis of six wheels.
MeshData Truck() {
  MeshData m;
  m.name = "Truck";
  Builder put{m};
  Wheels(put, 1.4f, 0.3f, 0.45f, {-2.2f, 1.5f, 2.4f});
  put.Box({-1.2f, 0.35f, -3.0f}, {1.2f, 0.7f, 3.0f}, kSteel);
  put.Box({-1.4f, 0.7f, -3.0f}, {1.4f, 2.1f, -1.5f}, kPaint, Paint::Skin);
  put.Box({-1.3f, 1.35f, -3.02f}, {1.3f, 1.95f, -3.0f}, kGlass);
  put.Box({-1.5f, 0.7f, -1.35f}, {1.5f, 2.4f, 3.0f}, {0.72f, 0.72f, 0.7f, 1});
  put.Box({-1.45f, 0.7f, 3.0f}, {1.45f, 2.35f, 3.02f}, kSteel);
  return m;
}

// A single-decker bus with a band of windows down its sides.
MeshData Bus() {
  MeshData m;
  m.name = "Bus";
  Builder put{m};
  Wheels(put, 1.25f, 0.3f, 0.5f, {-3.3f, 3.3f});
  put.Box({-1.3f, 0.35f, -5.0f}, {1.3f, 1.5f, 5.0f}, kPaint, Paint::Skin);
  put.Box({-1.31f, 1.5f, -4.9f}, {1.31f, 2.5f, 4.9f}, kGlass);
  put.Box({-1.3f, 2.5f, -5.0f}, {1.3f, 3.0f, 5.0f}, kPaint, Paint::Skin);
  put.Box({-1.3f, 1.5f, -5.0f}, {1.3f, 2.5f, -4.9f}, kGlass);
  put.Box({-1.3f, 1.5f, 4.9f}, {1.3f, 2.5f, 5.0f}, kPaint, Paint::Skin);
  return m;
}

// Three wooden crates and a small one in the corner they leave.
MeshData Crates() {
  MeshData m;
  m.name = "Crates";
  Builder put{m};
  auto crate = [&](Vec3 low, float edge) {
    const Vec3 high = low + Vec3(edge);
    put.Box(low, high, kPlank);
    // Dark battens round its faces.
    const float b = edge * 0.08f;
    put.Box({low.x - 0.01f, low.y + b, low.z - 0.01f},
            {high.x + 0.01f, low.y + 2 * b, high.z + 0.01f}, kDarkWood);
    put.Box({low.x - 0.01f, high.y - 2 * b, low.z - 0.01f},
            {high.x + 0.01f, high.y - b, high.z + 0.01f}, kDarkWood);
  };
  crate({-1.19f, 0.0f, -1.19f}, 1.18f);
  crate({0.01f, 0.0f, -1.19f}, 1.18f);
  crate({-1.19f, 0.0f, 0.01f}, 1.18f);
  crate({0.1f, 0.0f, 0.1f}, 0.6f);
  return m;
}

// Boards nailed edge to edge across two trestles: a wall of planks, no gap to see through.
MeshData Barricade() {
  MeshData m;
  m.name = "Barricade";
  Builder put{m};
  for (float x : {-2.9f, 2.9f})
    for (float z : {-0.4f, 0.4f})
      put.Block({x, 0, z}, {x, 1.1f, z * 0.15f}, {0.06f, 0.06f}, {0.05f, 0.05f}, kDarkWood,
                Paint::Own);
  Boards(put, {4, 3.5f, 0.05f, 0.29f, 0.02f, 0.12f}, kRed, {0.9f, 0.88f, 0.82f, 1}, Paint::Own,
         kDarkWood);
  return m;
}

// Three courses of sacks, each course set half a sack along.
MeshData Sandbags() {
  MeshData m;
  m.name = "Sandbags";
  Builder put{m};
  constexpr float kLength = 0.6f, kHigh = 0.3f;
  for (int course = 0; course < 3; ++course) {
    const float shift = course % 2 ? kLength * 0.5f : 0.0f;
    const float deep = 0.4f - 0.06f * static_cast<float>(course);
    for (float x = -1.5f + shift; x + kLength <= 1.5f + 1e-4f; x += kLength) {
      const float y = kHigh * static_cast<float>(course);
      put.Block({x + kLength * 0.5f, y, 0}, {x + kLength * 0.5f, y + kHigh, 0},
                {kLength * 0.47f, deep}, {kLength * 0.4f, deep * 0.8f}, kSacking, Paint::Own);
    }
  }
  return m;
}

// A concrete road barrier, broad at its foot.
MeshData JerseyBarrier() {
  MeshData m;
  m.name = "JerseyBarrier";
  Builder put{m};
  put.Hexahedron({Vec3(-1.5f, 0, -0.3f), Vec3(1.5f, 0, -0.3f), Vec3(1.5f, 0, 0.3f),
                  Vec3(-1.5f, 0, 0.3f), Vec3(-1.5f, 0.3f, -0.28f), Vec3(1.5f, 0.3f, -0.28f),
                  Vec3(1.5f, 0.3f, 0.28f), Vec3(-1.5f, 0.3f, 0.28f)},
                 kConcrete);
  put.Hexahedron({Vec3(-1.5f, 0.3f, -0.28f), Vec3(1.5f, 0.3f, -0.28f), Vec3(1.5f, 0.3f, 0.28f),
                  Vec3(-1.5f, 0.3f, 0.28f), Vec3(-1.5f, 1, -0.1f), Vec3(1.5f, 1, -0.1f),
                  Vec3(1.5f, 1, 0.1f), Vec3(-1.5f, 1, 0.1f)},
                 kConcrete);
  put.Box({-1.5f, 0.82f, -0.13f}, {-0.9f, 0.92f, 0.13f}, kHazard);
  put.Box({0.9f, 0.82f, -0.13f}, {1.5f, 0.92f, 0.13f}, kHazard);
  return m;
}

// A steel gate between two posts: sheet panels in a frame of rails and uprights, closed to the
// ground so what stops a bullet is seen to.
MeshData Gate() {
  MeshData m;
  m.name = "Gate";
  Builder put{m};
  Posts(put, 2.9f);
  put.Box({-2.8f, 0.02f, -0.05f}, {2.8f, 2.9f, 0.05f}, {0.42f, 0.45f, 0.46f, 1});
  for (float y : {0.0f, 1.4f, 2.8f}) put.Box({-2.8f, y, -0.1f}, {2.8f, y + 0.14f, 0.1f}, kSteel);
  for (float x : {-1.4f, 0.0f, 1.4f})
    put.Box({x - 0.06f, 0.0f, -0.1f}, {x + 0.06f, 2.9f, 0.1f}, kSteel);
  put.Box({-2.8f, 1.54f, -0.07f}, {2.8f, 1.66f, 0.07f}, kHazard);
  return m;
}

// A roller shutter in its frame, slats all the way down.
MeshData Door() {
  MeshData m;
  m.name = "Door";
  Builder put{m};
  Posts(put, 1.9f);
  put.Box({-2.0f, 2.7f, -0.2f}, {2.0f, 3.0f, 0.2f}, kSteel);
  Boards(put, {9, 1.8f, 0.0f, 0.3f, 0.03f, 0.08f}, kPaint, kPaint, Paint::Skin, kSteel);
  return m;
}

// A generator set: a housing on a plinth, a control panel, exhaust pipes and a warning lamp.
MeshData Machine() {
  MeshData m;
  m.name = "Machine";
  Builder put{m};
  put.Box({-1.0f, 0, -1.0f}, {1.0f, 0.2f, 1.0f}, kSteel);
  put.Box({-0.9f, 0.2f, -0.8f}, {0.9f, 1.6f, 0.9f}, kPaint, Paint::Skin);
  put.Hexahedron({Vec3(-0.6f, 0.7f, -0.8f), Vec3(0.6f, 0.7f, -0.8f), Vec3(0.6f, 0.7f, -1.0f),
                  Vec3(-0.6f, 0.7f, -1.0f), Vec3(-0.6f, 1.3f, -0.8f), Vec3(0.6f, 1.3f, -0.8f),
                  Vec3(0.6f, 1.3f, -0.85f), Vec3(-0.6f, 1.3f, -0.85f)},
                 {0.16f, 0.18f, 0.2f, 1});
  for (float x : {-0.45f, 0.45f}) put.Prism({x, 1.6f, 0.4f}, {x, 1.9f, 0.4f}, 0.1f, 8, kCharred);
  put.Box({-0.9f, 1.0f, -0.81f}, {-0.7f, 1.6f, 0.9f}, kHazard);
  put.Prism({0, 1.6f, -0.4f}, {0, 2.0f, -0.4f}, 0.12f, 8, kRed);
  return m;
}

// A light to run for: a mast's tip with a lamp that shines by itself.
MeshData Beacon() {
  MeshData m;
  m.name = "Beacon";
  m.glows = true;
  Builder put{m};
  put.Prism({0, -0.6f, 0}, {0, 0.0f, 0}, 0.05f, 6, kPaint, Paint::Skin);
  put.Block({0, 0.0f, 0}, {0, 0.25f, 0}, {0.05f, 0.05f}, {0.2f, 0.2f}, kPaint, Paint::Skin);
  put.Block({0, 0.25f, 0}, {0, 0.5f, 0}, {0.2f, 0.2f}, {0.05f, 0.05f}, kPaint, Paint::Skin);
  return m;
}

}  // namespace

std::optional<MeshData> GenerateProp(std::string_view name) {
  if (name == "Car") return Car("Car", CarLook::Plain);
  if (name == "PoliceCar") return Car("PoliceCar", CarLook::Police);
  if (name == "BurntCar") return Car("BurntCar", CarLook::Burnt);
  if (name == "Van") return Van();
  if (name == "Truck") return Truck();
  if (name == "Bus") return Bus();
  if (name == "Crates") return Crates();
  if (name == "Barricade") return Barricade();
  if (name == "Sandbags") return Sandbags();
  if (name == "JerseyBarrier") return JerseyBarrier();
  if (name == "Gate") return Gate();
  if (name == "Door") return Door();
  if (name == "Machine") return Machine();
  if (name == "Beacon") return Beacon();
  return std::nullopt;
}

}  // namespace outbreak
