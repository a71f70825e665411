#pragma once
// How a sprite colours the images that show it. There are no pictures: an image is drawn as its
// own colour times its sprite's tint, so the tint's alpha is also what decides whether an image
// shows at all, and with it whether it stands between a finger and what lies beneath.
//   a sprite the table names   its tint
//   any other sprite           `fallback`
//   no sprite                  plain white: the image's own colour
// A sprite may also shade: an image of it (a dialog's panel) dims the whole screen behind it and
// stops every press that misses the dialog. The window's table comes from its theme
// (assets/config/theme.json).
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/math.h"

namespace outbreak {

class SpriteTints {
 public:
  Color fallback{0.19f, 0.22f, 0.27f, 0.75f};

  void Set(std::string sprite, Color tint) { tints_[std::move(sprite)] = tint; }
  Color Tint(const std::string& sprite) const;
  // An image's colour on screen.
  Color ImageColor(const std::string& sprite, Color color) const;

  void SetShading(std::string sprite) { shading_.insert(std::move(sprite)); }
  bool Shades(const std::string& sprite) const { return shading_.contains(sprite); }

 private:
  std::unordered_map<std::string, Color> tints_;
  std::unordered_set<std::string> shading_;
};

}  // namespace outbreak
