#pragma once
// Every sprite name the scene data asks the window to draw, and where: an image's `sprite`, and
// the fields of the components that hand sprite names to images at run time (the inventory's gun
// pictures, the customization's item pictures). `outbreak check` holds them against the theme.
#include <filesystem>
#include <map>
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

// The same walk for other names: per component class, the fields that hold them ("Gun.image":
// the `image` of each row of the list `Gun`).
using NameFields = std::map<std::string, std::vector<std::string>>;
std::vector<SpriteUse> FieldValuesIn(const std::filesystem::path& assets, const NameFields& fields);

}  // namespace outbreak
