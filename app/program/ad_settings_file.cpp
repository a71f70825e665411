/*
 * Picks the ad settings file for the run, loads it and hands the result to AdSettings::Use, which
 * is not reached when loading fails.
 */
#include "app/program/ad_settings_file.h"

#include <system_error>

#include "platform/services/ad_settings.h"

namespace outbreak {

bool UseAdSettings(const CommandLine& line, std::ostream& err) {
  std::filesystem::path file;
  if (line.ads) {
    file = *line.ads;
  } else {
    file = AssetsFolder(line) / "config" / "ads.json";
    std::error_code ec;
    // Only the default file may be missing; one named with --ads goes straight to Load. This
    // overload reports through ec instead of throwing, so a path that cannot be checked also
    // counts as missing.
    if (!std::filesystem::exists(file, ec)) return true;
  }
  AdSettings settings;
  std::string error;
  if (!AdSettings::Load(file, &settings, &error)) {
    err << "outbreak: " << error << '\n';
    return false;
  }
  AdSettings::Use(std::move(settings));
  return true;
}

}  // namespace outbreak
