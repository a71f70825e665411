#pragma once
// Every sprite name the scene data asks the window to draw, and where: an image's `sprite`, and
// the fields of the components that hand sprite names to images at run time (the inventory's gun
// pictures, the customization's item pictures). `outbreak check` holds them against the theme.
#include <filesystem>
#include <string>
#include <vector>

namespace outbreak {

struct SpriteUse {
  std::string name;
  std::string file;
  std::string where;  // the JSON path of the value
};

// The uses in every scene and template file under the assets folder, in file order. A file that
// is not JSON is left to the scene check, which names it.
std::vector<SpriteUse> SpriteNamesIn(const std::filesystem::path& assets);

}  // namespace outbreak
