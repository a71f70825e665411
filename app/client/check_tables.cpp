// `outbreak check` reads the window's tables too (the material colours and the key bindings), so
// a broken one is found before a player opens the window with it.
#include <system_error>

#include "platform/input/key_bindings.h"
#include "app/client/materials.h"
#include "app/tools/check_tool.h"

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

std::vector<std::string> CheckTables(const std::filesystem::path& assets) {
  std::vector<std::string> problems;
  Check<MaterialTable>(assets / "config" / "materials.json", problems);
  Check<KeyBindings>(assets / "config" / "keys.json", problems);
  return problems;
}

[[maybe_unused]] const bool registered = AddAssetFileCheck(CheckTables);

}  // namespace
}  // namespace outbreak
