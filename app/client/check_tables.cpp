// `outbreak check` reads the window's tables too (the material colours, the theme and the key
// bindings), so a broken one is found before a player opens the window with it; every sprite
// name of the scene data must be one the theme draws, and every material of a meshed object one
// the material table colours.
#include <system_error>

#include "app/client/icons.h"
#include "app/client/materials.h"
#include "app/client/scene_names.h"
#include "app/client/theme.h"
#include "app/tools/check_tool.h"
#include "platform/input/key_bindings.h"

namespace outbreak {
namespace {

template <class Table>
void Check(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  Table table;
  std::string error;
  if (!table.Load(file, &error)) problems.push_back(error);
}

void CheckTheme(const std::filesystem::path& assets, std::vector<std::string>& problems) {
  const std::filesystem::path file = assets / "config" / "theme.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  Theme theme;
  std::string error;
  if (!theme.Load(file, &error, &IconAtlas::Names())) {
    problems.push_back(error);
    return;
  }
  for (const NameUse& use : SpriteNamesIn(assets))
    if (!theme.Knows(use.name))
      problems.push_back(use.file + ": " + use.where + ": the sprite \"" + use.name + "\" is not in " +
                         file.string());
}

// A mesh with a material the table lacks would be drawn in the default grey, part for part.
void CheckMeshMaterials(const std::filesystem::path& assets, std::vector<std::string>& problems) {
  const std::filesystem::path file = assets / "config" / "materials.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  MaterialTable table;
  std::string error;
  if (!table.Load(file, &error)) return;  // named by the table's own check
  for (const NameUse& use : MeshMaterialsIn(assets))
    if (!table.Has(use.name))
      problems.push_back(use.file + ": " + use.where + ": the material \"" + use.name + "\" is not in " +
                         file.string());
}

std::vector<std::string> CheckTables(const std::filesystem::path& assets) {
  std::vector<std::string> problems;
  Check<MaterialTable>(assets / "config" / "materials.json", problems);
  CheckMeshMaterials(assets, problems);
  Check<KeyBindings>(assets / "config" / "keys.json", problems);
  CheckTheme(assets, problems);
  return problems;
}

[[maybe_unused]] const bool registered = AddAssetFileCheck(CheckTables);

}  // namespace
}  // namespace outbreak
