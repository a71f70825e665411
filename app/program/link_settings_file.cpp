/*
 * Loads the optional links file of the assets folder and puts it in use only once it has loaded
 * without error.
 */
#include "app/program/link_settings_file.h"

#include <system_error>

#include "platform/services/web_links.h"

namespace outbreak {

bool UseLinkSettings(const CommandLine& line, std::ostream& err) {
  const std::filesystem::path file = AssetsFolder(line) / "config" / "links.json";
  std::error_code ec;
  // No file is a success, with the link settings left untouched.
  if (!std::filesystem::exists(file, ec)) return true;
  LinkSettings settings;
  std::string error;
  if (!LinkSettings::Load(file, &settings, &error)) {
    err << "outbreak: " << error << '\n';
    return false;
  }
  LinkSettings::Use(std::move(settings));
  return true;
}

}  // namespace outbreak
