#pragma once
// The program's own folders among the user's, by the XDG base directory rules: under
// $XDG_DATA_HOME, $XDG_STATE_HOME or $XDG_CACHE_HOME when it is absolute (a relative one is
// invalid and ignored), else under ~/.local/share, ~/.local/state or ~/.cache.
#include <filesystem>
#include <optional>

namespace outbreak {

enum class UserFolder { Data, State, Cache };

// ".../outbreak" of that kind; none when the environment names no home at all.
std::optional<std::filesystem::path> OutbreakFolder(UserFolder kind);

}  // namespace outbreak
