/*
 * Checks the folder from the outside in, stopping at the first problem, and reports filesystem
 * errors through *why rather than exceptions.
 */
#include "app/program/assets_folder_check.h"

#include <system_error>

namespace outbreak {

bool AssetsFolderUsable(const std::filesystem::path& folder, std::string* why) {
  namespace fs = std::filesystem;
  const std::string named = "the assets folder \"" + folder.string() + "\"";
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // A missing folder may set ec too; that code adds no detail, while others append the system's
  // message.
  if (ec || !fs::exists(status)) {
    *why = named + " does not exist" +
           (ec && ec != std::errc::no_such_file_or_directory
                ? " or cannot be reached (" + ec.message() + ")"
                : std::string());
    return false;
  }
  if (!fs::is_directory(status)) return *why = named + " is not a folder", false;
  // Opening the listing is itself the test of read access; its entries are not used.
  fs::directory_iterator listing(folder, ec);
  if (ec) return *why = named + " cannot be read (" + ec.message() + ")", false;
  if (!fs::is_directory(folder / "scenes", ec))
    return *why = named + " holds no scenes folder (is it the game's assets?)", false;
  return true;
}

}  // namespace outbreak
