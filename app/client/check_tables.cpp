// `outbreak check` reads the window's tables too (the material colours, the theme and the key
// bindings), so a broken one is found before a player opens the window with it; every sprite
// name of the scene data must be one the theme draws, every material of a meshed object one the
// material table colours, and every action a caption or a row of the keys panel names one the key
// bindings have.
#include <system_error>

#include "app/client/icons.h"
#include "app/client/materials.h"
#include "app/client/scene_names.h"
#include "app/client/theme.h"
#include "app/tools/check_tool.h"
#include "platform/input/key_bindings.h"
#include "platform/input/key_caption.h"

namespace outbreak {
namespace {

// True when the file is there and loads; a table that does not is a problem.
template <class Table, class... More>
bool Check(const std::filesystem::path& file, std::vector<std::string>& problems, Table* table,
           More... more) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return false;
  std::string error;
  if (table->Load(file, &error, more...)) return true;
  problems.push_back(error);
  return false;
}

void CheckTheme(const std::filesystem::path& assets, std::vector<std::string>& problems) {
  const std::filesystem::path file = assets / "config" / "theme.json";
  Theme theme;
  if (!Check(file, problems, &theme, &IconAtlas::Names())) return;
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

void CheckKeys(const std::filesystem::path& assets, std::vector<std::string>& problems) {
  const std::filesystem::path file = assets / "config" / "keys.json";
  KeyBindings keys;
  if (!Check(file, problems, &keys)) return;
  auto named = [&](const NameUse& use, const std::string& action) {
    if (keys.KeysOf(action).empty())
      problems.push_back(use.file + ": " + use.where + ": no keyboard or mouse action of " +
                         file.string() + " is named \"" + action + "\"");
  };
  for (const NameUse& use : FieldValuesIn(assets, {{"KeyBindingRow", {"action"}}})) named(use, use.name);
  for (const NameUse& use : FieldValuesIn(assets, {{"KeyCaption", {"format"}}})) {
    std::string unknown;
    KeyCaption::Filled(use.name, keys, &unknown);
    if (!unknown.empty()) named(use, unknown);
  }
}

std::vector<std::string> CheckTables(const std::filesystem::path& assets) {
  std::vector<std::string> problems;
  MaterialTable looks;
  Check(assets / "config" / "materials.json", problems, &looks);
  CheckMeshMaterials(assets, problems);
  CheckKeys(assets, problems);
  CheckTheme(assets, problems);
  return problems;
}

[[maybe_unused]] const bool registered = AddAssetFileCheck(CheckTables);

}  // namespace
}  // namespace outbreak
