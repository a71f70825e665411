#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/profile_store.h"
#include "platform/store/sqlite_store.h"

namespace outbreak {

// $XDG_DATA_HOME/outbreak/profile.db, else ~/.local/share/outbreak/profile.db; a bare
// "profile.db" in the working folder when the environment names no home at all.
std::filesystem::path DefaultProfilePath();

// Opens the player's profile at `path` and never leaves the game without one. A missing folder
// is created. Another program's database is refused and left exactly as it is. A damaged file is
// set aside under a new name (never deleted or overwritten) and a fresh profile started at
// `path`. When no file can be used at all the game runs on a memory profile. Each of these is
// told through `report`, naming every file involved.
std::unique_ptr<ProfileStore> OpenProfile(const std::filesystem::path& path,
                                          const StoreReport& report);

}  // namespace outbreak
