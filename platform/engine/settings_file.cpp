/*
 * Reads a file whole and in binary mode into a string, or reports which file could not be read.
 */
#include "platform/engine/settings_file.h"

#include <fstream>
#include <sstream>

namespace outbreak {

bool ReadSettingsFile(const std::filesystem::path& file, std::string_view what, std::string* text,
                      std::string* error) {
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  std::stringstream content;
  if (in) content << in.rdbuf();
  // An empty file sets failbit on content only, so it still succeeds, with empty text.
  if (!in.is_open() || in.bad()) {
    *error = file.string() + ": cannot read the " + std::string(what);
    return false;
  }
  *text = content.str();
  return true;
}

}  // namespace outbreak
