#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace outbreak {

// Moves a damaged profile file, with any SQLite companions beside it (-wal, -shm, -journal), to
// "<file>.damaged-YYYYMMDD-HHMMSS" in local time at `when`, adding "-2", "-3", ... while a name is
// taken. Nothing existing is ever replaced. Returns the new path of the file, or an empty path and
// the reason in `error`.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file, std::time_t when,
                                      std::string* error);

}  // namespace outbreak
