#pragma once
// How a sprite colours the images that show it. There are no pictures: an image is drawn as its
// own colour times its sprite's tint, so the tint's alpha is also what decides whether an image
// shows at all, and with it whether it stands between a finger and what lies beneath.
//   a sprite the table names   its tint
//   any other sprite           `fallback`
//   no sprite                  plain white: the image's own colour
// The window's table comes from the "sprite" and "sprites" entries of assets/config/materials.json.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/engine/math.h"

namespace outbreak {

class SpriteTints {
 public:
  Color fallback{0.19f, 0.22f, 0.27f, 0.75f};

  void Set(std::string sprite, Color tint) { tints_[std::move(sprite)] = tint; }
  Color Tint(const std::string& sprite) const;
  // An image's colour on screen.
  Color ImageColor(const std::string& sprite, Color color) const;

  // Reads the "sprite" and "sprites" entries of a material table file and passes over the rest
  // (the material table itself checks the whole file). False with the reason in *error for a
  // file that cannot be read or a tint that is no colour; the table is then left as it was.
  bool Load(const std::filesystem::path& file, std::string* error);

 private:
  std::unordered_map<std::string, Color> tints_;
};

}  // namespace outbreak
