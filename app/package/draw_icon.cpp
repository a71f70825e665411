// Draws the program's icon, a zombie's face in a gun sight on a dark tile, at the sizes the
// desktop's icon theme asks for:  outbreak_icon OUT_FOLDER SIZE...  writes
// OUT_FOLDER/SIZExSIZE/apps/outbreak.png for each size. Every pixel is worked out from the shapes
// below, sampled several times across the pixel for smooth edges, so each size is drawn sharp
// rather than scaled from another.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/client/png_file.h"

namespace {

struct Colour {
  float r, g, b, a;
};

Colour Over(Colour top, Colour under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Shapes by their signed distance: below 0 inside, in units of the icon's width.
float Circle(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

float RoundedSquare(float x, float y, float half, float corner) {
  const float qx = std::abs(x - 0.5f) - half + corner, qy = std::abs(y - 0.5f) - half + corner;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
}

float Box(float x, float y, float cx, float cy, float hw, float hh) {
  return std::max(std::abs(x - cx) - hw, std::abs(y - cy) - hh);
}

// The colour at a point of the icon, x and y from 0 to 1, y downwards.
Colour At(float x, float y) {
  Colour c{0, 0, 0, 0};
  // The tile: a dark green fading to black at the foot.
  if (RoundedSquare(x, y, 0.47f, 0.12f) < 0) c = {0.10f + 0.08f * (1 - y), 0.16f + 0.14f * (1 - y), 0.10f, 1};
  // The head, sickly green, with a jaw hanging a little to one side.
  const float head = std::min(Circle(x, y, 0.5f, 0.46f, 0.25f), Box(x, y, 0.52f, 0.66f, 0.15f, 0.09f));
  if (head < 0) c = Over({0.55f, 0.72f, 0.35f, 1}, c);
  // Sunken eyes with a red glint, and a mouth of broken teeth.
  for (float ex : {0.41f, 0.60f}) {
    if (Circle(x, y, ex, 0.44f, 0.065f) < 0) c = Over({0.08f, 0.10f, 0.06f, 1}, c);
    if (Circle(x, y, ex + 0.01f, 0.45f, 0.022f) < 0) c = Over({0.95f, 0.15f, 0.10f, 1}, c);
  }
  if (Box(x, y, 0.52f, 0.65f, 0.11f, 0.035f) < 0) {
    const bool tooth = std::fmod(x * 100, 5.5f) < 2.6f && y < 0.645f;
    c = Over(tooth ? Colour{0.90f, 0.88f, 0.70f, 1} : Colour{0.20f, 0.05f, 0.04f, 1}, c);
  }
  // The sight over it all: a ring and four ticks pointing in, in red.
  const Colour sight{0.90f, 0.12f, 0.10f, 0.95f};
  if (std::abs(Circle(x, y, 0.5f, 0.5f, 0.36f)) < 0.025f) c = Over(sight, c);
  const float tick = std::min(std::min(Box(x, y, 0.5f, 0.10f, 0.02f, 0.09f), Box(x, y, 0.5f, 0.90f, 0.02f, 0.09f)),
                              std::min(Box(x, y, 0.10f, 0.5f, 0.09f, 0.02f), Box(x, y, 0.90f, 0.5f, 0.09f, 0.02f)));
  if (tick < 0) c = Over(sight, c);
  return c;
}

std::vector<uint8_t> Draw(int size) {
  constexpr int kSamples = 4;  // per side of a pixel
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Colour c = At((static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size),
                              (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size));
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      // The PNG writer takes its rows bottom first, as GL reads them.
      uint8_t* p = &pixels[(static_cast<size_t>(size - 1 - py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4];
      auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
      p[0] = byte(a > 0 ? r / a : 0);
      p[1] = byte(a > 0 ? g / a : 0);
      p[2] = byte(a > 0 ? b / a : 0);
      p[3] = byte(a / (kSamples * kSamples));
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: outbreak_icon OUT_FOLDER SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "outbreak_icon: a size from 16 to 1024, not %s\n", argv[i]);
      return 2;
    }
    const std::string side = std::to_string(size);
    std::string error;
    if (!outbreak::WritePng(std::filesystem::path(argv[1]) / (side + "x" + side) / "apps" / "outbreak.png",
                            size, size, Draw(size), &error)) {
      std::fprintf(stderr, "outbreak_icon: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
