#pragma once
// The interface's icons, drawn by our own code into one picture at start: flat shapes (discs,
// rings, rounded boxes, strokes, polygons) painted in order in a square cell per icon, smoothed
// by sampling each pixel several times. No artwork is read from disk.
#include <cstdint>
#include <string>
#include <vector>

namespace outbreak {

struct IconAtlas {
  static constexpr int kCell = 64;  // pixels per side of one icon

  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGBA, rows top first
  std::vector<std::string> names;  // cell i holds names[i], left to right, then down

  // Every icon of the set drawn; the same picture on every call.
  static IconAtlas Draw();
  // The names of the set, in cell order.
  static const std::vector<std::string>& Names();
  // An icon's cell, or -1 for a name the set does not have.
  static int IndexOf(const std::string& name);

  // Where an icon lies, in texture coordinates; false for a name the set does not have.
  bool Cell(const std::string& name, float* u0, float* v0, float* u1, float* v1) const;
  // The colour of one pixel of an icon's cell (x, y from its top left), for tests.
  uint32_t PixelOf(const std::string& name, int x, int y) const;
};

}  // namespace outbreak
