/*
 * Picks a variable and a fallback path by kind, then lets the environment decide between them. It
 * only builds the path and creates nothing on disk.
 */
#include "platform/store/user_folders.h"

#include <cstdlib>

namespace outbreak {

std::optional<std::filesystem::path> OutbreakFolder(UserFolder kind) {
  namespace fs = std::filesystem;
  const char* variable = "XDG_DATA_HOME";
  fs::path underHome = fs::path(".local") / "share";
  if (kind == UserFolder::State) {
    variable = "XDG_STATE_HOME";
    underHome = fs::path(".local") / "state";
  } else if (kind == UserFolder::Cache) {
    variable = "XDG_CACHE_HOME";
    underHome = ".cache";
  }
  const char* base = std::getenv(variable);
  // An empty variable counts as unset, since an empty path is not absolute.
  if (base && fs::path(base).is_absolute()) return fs::path(base) / "outbreak";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / underHome / "outbreak";
  return std::nullopt;
}

}  // namespace outbreak
