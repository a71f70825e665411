#pragma once
// Reading a settings file of the assets (ads, links, key bindings, materials) whole, before its
// own parser looks at it.
#include <filesystem>
#include <string>
#include <string_view>

namespace outbreak {

// The file's text; false, with "FILE: cannot read the WHAT" in *error, when it is no readable
// plain file (missing, a folder, a pipe, no permission).
bool ReadSettingsFile(const std::filesystem::path& file, std::string_view what, std::string* text,
                      std::string* error);

}  // namespace outbreak
