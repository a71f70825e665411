/*
 * Finds the layer number of a surface name and paints the tile for a layer, texel by texel. Each
 * texel's shade is a base value plus hashed noise at several scales, then tinted per channel and
 * turned into bytes. The noise depends only on position and seed, so a layer comes out the same
 * every time. The case numbers in Paint follow the order of kSurfaceNames, and the two must change
 * together.
 */
#include "app/client/surface_textures.h"

#include <algorithm>
#include <cmath>

namespace outbreak {

namespace {

constexpr int N = kSurfaceSize;

uint32_t Hash(int x, int y, int seed) {
  // The casts come before the products so that overflow wraps, which signed integers do not
  // promise.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Keeps the low 16 bits, giving 0 to 1 with both ends possible.
float Random(int x, int y, int seed) { return static_cast<float>(Hash(x, y, seed) & 0xffff) / 65535.0f; }

// Smooth noise of `cells` cells across the tile, wrapping at its edges so that it tiles.
float Noise(float u, float v, int cells, int seed) {
  const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // Wraps the lattice corner: with 4 cells, corner 4 is corner 0 again, so the right edge runs
  // into the left. Adding `cells` before the second remainder brings negative indices into range.
  auto at = [&](int i, int j) { return Random(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
  // Eases the blend so that its slope is zero at each corner; a straight blend would show the grid
  // as creases.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// Each octave has twice the cells and half the weight of the one before. Dividing by the summed
// weights (1.75 for three octaves) keeps the result in 0..1, so `count` must be at least 1.
float Octaves(float u, float v, int cells, int seed, int count) {
  float sum = 0, weight = 0, w = 1;
  for (int o = 0; o < count; ++o, cells *= 2, w *= 0.5f) {
    sum += Noise(u, v, cells, seed + o) * w;
    weight += w;
  }
  return sum / weight;
}

struct Texel {
  float r, g, b;
};

Texel Paint(int layer, int x, int y) {
  const float u = static_cast<float>(x) / N, v = static_cast<float>(y) / N;
  // One random value per texel, with a seed of its own for each layer; the cases use it both as
  // fine grit and to pick out rare texels.
  const float grain = Random(x, y, layer * 7 + 1);
  switch (layer) {
    case 0: {  // asphalt: fine dark grit, a few pale stones, worn patches
      const float patch = Octaves(u, v, 4, 11, 3);
      float s = 0.42f + 0.1f * patch + 0.12f * (grain - 0.5f);
      // About 1.5 texels in a hundred pass this test.
      if (grain > 0.985f) s += 0.25f;
      return {s, s, s * 1.02f};
    }
    case 1: {  // concrete: cloudy slabs with joints every metre
      float s = 0.47f + 0.12f * (Octaves(u, v, 8, 21, 4) - 0.5f) + 0.05f * (grain - 0.5f);
      const bool joint = x % (N / 2) < 2 || y % (N / 2) < 2;
      if (joint) s *= 0.72f;
      return {s, s * 0.99f, s * 0.96f};
    }
    case 2: {  // brick: eight courses a tile, each brick its own shade, pale mortar
      const int rows = 8, across = 4;
      const int row = y * rows / N;
      const int shift = (row % 2) * (N / across / 2);
      // Odd courses move by half a brick, 32 texels. The remainder joins a brick cut by the tile's
      // edge: in row 1, x = 240 becomes 16 and lands in column 0, as x = 0 does, so both halves
      // get one shade.
      const int column = ((x + shift) % N) * across / N;
      const int inRow = y % (N / rows), inColumn = (x + shift) % (N / across);
      if (inRow < 3 || inColumn < 3) {
        const float m = 0.62f + 0.06f * (grain - 0.5f);
        return {m, m * 0.98f, m * 0.93f};
      }
      const float brick = Random(column, row, 33);
      const float s = 0.42f + 0.12f * brick + 0.08f * (Octaves(u, v, 16, 34, 2) - 0.5f) + 0.05f * (grain - 0.5f);
      return {s * 1.12f, s * 0.92f, s * 0.82f};
    }
    case 3: {  // grass: blades of green over darker soil
      const float clump = Octaves(u, v, 8, 41, 3);
      const float s = 0.38f + 0.18f * clump + 0.14f * (grain - 0.5f);
      return {s * 0.8f, s * 1.15f, s * 0.6f};
    }
    case 4: {  // dirt: clods and pebbles
      const float clod = Octaves(u, v, 6, 51, 4);
      float s = 0.44f + 0.16f * (clod - 0.5f) + 0.08f * (grain - 0.5f);
      if (grain > 0.992f) s += 0.15f;
      return {s * 1.1f, s * 0.97f, s * 0.82f};
    }
    case 5: {  // metal: brushed sheets, seams and rivets
      // Shrinking u stretches the noise into streaks: about 3 cells across the tile against 64
      // down it.
      const float brushed = Noise(u * 0.05f, v, 64, 61);
      float s = 0.5f + 0.08f * (brushed - 0.5f) + 0.03f * (grain - 0.5f);
      const int sx = x % (N / 2), sy = y % (N / 2);
      if (sx < 2 || sy < 2) s *= 0.7f;
      // One rivet per sheet, a dot less than 3 texels in radius around (8, 8), clear of the seams.
      const int rx = sx - 8, ry = sy - 8;
      if ((rx * rx + ry * ry) < 9) s *= 1.25f;
      return {s * 0.98f, s, s * 1.03f};
    }
    // Also takes any layer number outside 0 to 5.
    default: {  // wood: planks with grain along them
      const int planks = 4;
      const int plank = x * planks / N;
      // v * 40 makes 20 whole waves over the tile; the noise, seeded per plank, bends them
      // differently in each.
      const float grainLine = std::sin((v * 40 + Octaves(u, v, 4, 71 + plank, 2) * 6) * 3.14159f);
      float s = 0.45f + 0.06f * grainLine + 0.08f * (Random(plank, 0, 72) - 0.5f) + 0.03f * (grain - 0.5f);
      if (x % (N / planks) < 2) s *= 0.6f;
      return {s * 1.15f, s * 0.92f, s * 0.7f};
    }
  }
}

}  // namespace

// The match is exact, so "Brick" finds nothing.
std::optional<int> SurfaceLayer(std::string_view name) {
  for (size_t i = 0; i < kSurfaceNames.size(); ++i)
    if (kSurfaceNames[i] == name) return static_cast<int>(i);
  return std::nullopt;
}

std::vector<uint8_t> PaintSurface(int layer) {
  std::vector<uint8_t> texels(static_cast<size_t>(N) * N * 4);
  // The clamp must come first, as converting an out-of-range float to a byte is undefined. Adding
  // 0.5 rounds: 0.5 becomes 128, and 1.0 stays at 255.
  auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const Texel t = Paint(layer, x, y);
      uint8_t* p = &texels[(static_cast<size_t>(y) * N + static_cast<size_t>(x)) * 4];
      p[0] = byte(t.r);
      p[1] = byte(t.g);
      p[2] = byte(t.b);
      p[3] = 255;
    }
  return texels;
}

}  // namespace outbreak
