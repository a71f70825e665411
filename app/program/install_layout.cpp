/*
 * Derives the assets folder from the executable's own path, which Linux gives through /proc.
 */
#include "app/program/install_layout.h"

#include <system_error>

namespace outbreak {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path AssetsBesideProgram() {
  const std::filesystem::path folder = ProgramFolder();
  const std::filesystem::path installed = folder.parent_path() / "share" / "outbreak" / "assets";
  const std::filesystem::path portable = folder / "assets";
  std::error_code ec;
  // For /opt/x/bin/outbreak this tries /opt/x/share/outbreak/assets first; /opt/x/bin/assets wins
  // only when it exists and the first does not.
  if (!std::filesystem::is_directory(installed, ec) && std::filesystem::is_directory(portable, ec))
    return portable;
  return installed;
}

}  // namespace outbreak
