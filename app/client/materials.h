#pragma once
// The colours the window draws materials with, from assets/config/materials.json:
//   {"default": "#B0B0B0", "unknown": "#FF00FF", "materials": {"Zombie": [0.35, 0.5, 0.3], ...}}
// (The interface's sprites have their own table, the theme.)
// An object without a Renderer is drawn in the colour of the material named after its tag
// ("Player", "Floor") when the table has one, else in the default colour; a material the table
// does not know in the unknown colour, loud enough to be noticed and fixed, never a failure.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/math.h"

namespace outbreak {

class MaterialTable {
 public:
  Color defaultColor{0.69f, 0.69f, 0.69f, 1};
  Color unknownColor{1, 0, 1, 1};

  // False, with "FILE: /materials/Zombie: expected ..." in *error, for a file that is not a
  // table of colours; the table is then left as it was.
  bool Load(const std::filesystem::path& file, std::string* error);
  bool Parse(std::string_view text, const std::string& file, std::string* error);

  void Set(std::string name, Color color) { colors_[std::move(name)] = color; }
  // An empty name is "no material": the tag's colour or the default.
  Color Find(const std::string& material, const std::string& tag = {}) const;

 private:
  std::unordered_map<std::string, Color> colors_;
};

}  // namespace outbreak
