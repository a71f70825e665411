// `outbreak check` reads the window's tables too (the material colours, the theme and the key
// bindings), so a broken one is found before a player opens the window with it; every sprite
// name of the scene data must be one the theme draws, and every action a caption or a row of the
// keys panel names one the key bindings have.
#include <system_error>

#include "app/client/icons.h"
#include "app/client/materials.h"
#include "app/client/sprite_names.h"
#include "app/client/theme.h"
#include "app/tools/check_tool.h"
#include "platform/input/key_bindings.h"
#include "platform/input/key_caption.h"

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
  for (const SpriteUse& use : SpriteNamesIn(assets))
    if (!theme.Knows(use.name))
      problems.push_back(use.file + ": " + use.where + ": the sprite \"" + use.name + "\" is not in " +
                         file.string());
}

void CheckKeys(const std::filesystem::path& assets, std::vector<std::string>& problems) {
  const std::filesystem::path file = assets / "config" / "keys.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  KeyBindings shipped;
  std::string error;
  if (!shipped.Load(file, &error)) {
    problems.push_back(error);
    return;
  }
  const KeyBindings& keys = shipped;
  auto named = [&](const SpriteUse& use, const std::string& action) {
    if (keys.KeysOf(action).empty())
      problems.push_back(use.file + ": " + use.where + ": no keyboard or mouse action of " +
                         file.string() + " is named \"" + action + "\"");
  };
  for (const SpriteUse& use : FieldValuesIn(assets, {{"KeyBindingRow", {"action"}}})) named(use, use.name);
  for (const SpriteUse& use : FieldValuesIn(assets, {{"KeyCaption", {"format"}}})) {
    std::string unknown;
    KeyCaption::Filled(use.name, keys, &unknown);
    if (!unknown.empty()) named(use, unknown);
  }
}

std::vector<std::string> CheckTables(const std::filesystem::path& assets) {
  std::vector<std::string> problems;
  Check<MaterialTable>(assets / "config" / "materials.json", problems);
  CheckKeys(assets, problems);
  CheckTheme(assets, problems);
  return problems;
}

[[maybe_unused]] const bool registered = AddAssetFileCheck(CheckTables);

}  // namespace
}  // namespace outbreak
