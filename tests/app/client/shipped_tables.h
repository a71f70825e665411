#pragma once
// The shipped colours, theme and keys, as the program hands them to the window.
#include <filesystem>
#include <string>

#include "app/client/materials.h"
#include "app/client/theme.h"
#include "platform/input/key_bindings.h"

namespace outbreak {

struct ShippedTables {
  MaterialTable looks;
  Theme theme;
  KeyBindings keys;
  std::string error;

  bool Load(const std::filesystem::path& assets) {
    return looks.Load(assets / "config" / "materials.json", &error) &&
           theme.Load(assets / "config" / "theme.json", &error) &&
           keys.Load(assets / "config" / "keys.json", &error);
  }
};

}  // namespace outbreak
