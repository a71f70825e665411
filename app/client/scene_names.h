#pragma once
// Names the scene data asks the window to draw with, and where. Sprites: an image's `sprite`, and
// the fields of the components that hand sprite names to images at run time (the inventory's gun
// pictures, the customization's item pictures); `outbreak check` holds them against the theme.
// Mesh materials: the Renderer material of every object whose Model names a mesh (a gun on a
// stand, a hat on a character), which `outbreak check` holds against the material table, since
// such a mesh is coloured part by part by its material alone.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace outbreak {

struct NameUse {
  std::string name;
  std::string file;
  std::string where;  // the JSON path of the value
};

// The uses in every scene and template file under the assets folder, in file order. A file that
// is not JSON is left to the scene check, which names it.
std::vector<NameUse> SpriteNamesIn(const std::filesystem::path& assets);
std::vector<NameUse> MeshMaterialsIn(const std::filesystem::path& assets);

// The same walk as the sprites' for other names: per component class, the fields that hold them
// ("Gun.image": the `image` of each row of the list `Gun`).
using NameFields = std::map<std::string, std::vector<std::string>>;
std::vector<NameUse> FieldValuesIn(const std::filesystem::path& assets, const NameFields& fields);

}  // namespace outbreak
