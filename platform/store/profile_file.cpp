/*
 * Opens the player's profile and hands back a usable store whatever goes wrong, never null. It
 * tries the file for writing, sets a damaged one aside and starts anew, then tries reading only,
 * and last falls back to a profile in memory. Each fallback is told through the report, which may
 * be empty.
 */
#include "platform/store/profile_file.h"

#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/store/memory_store.h"
#include "platform/store/set_aside.h"
#include "platform/store/user_folders.h"

namespace outbreak {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

constexpr const char* kTemporary =
    " This session uses a temporary profile; nothing will be saved when the game closes.";

// The common last resort: `line` says what went wrong, and the shared ending warns that nothing
// will be kept.
std::unique_ptr<ProfileStore> Temporary(const StoreReport& report, const std::string& line) {
  if (report) report(line + kTemporary);
  return std::make_unique<MemoryStore>();
}

}  // namespace

fs::path DefaultProfilePath() {
  const std::optional<fs::path> folder = OutbreakFolder(UserFolder::Data);
  // Without a user data folder the bare name is used, which resolves against the working
  // directory.
  return folder ? *folder / "profile.db" : fs::path("profile.db");
}

std::unique_ptr<ProfileStore> OpenProfile(const fs::path& path, const StoreReport& report) {
  std::error_code folderError;
  // A bare file name has no parent, so there is nothing to create. A folder that already exists is
  // no error.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), folderError);
  if (folderError) {
    return Temporary(report, "Could not create the folder " + Quoted(path.parent_path()) +
                                 " for the profile " + Quoted(path) + " (" + folderError.message() +
                                 ").");
  }

  SqliteStore::Opening opening = SqliteStore::Open(path, report);
  // Another program's file is not ours to move or to write into, whatever it was named.
  if (opening.failure == SqliteStore::Failure::Foreign) {
    return Temporary(report, "The file " + Quoted(path) + " is not a profile of this game (" +
                                 opening.reason + "); it was left as it is.");
  }
  if (opening.failure == SqliteStore::Failure::Damaged) {
    std::string error;
    // The damaged file must be out of the way before the second Open below, which would otherwise
    // meet it again. An empty path means it could not be moved.
    const fs::path aside = SetAsideDamaged(path, std::time(nullptr), &error);
    const std::string damage =
        "The profile " + Quoted(path) + " is damaged (" + opening.reason + ")";
    if (aside.empty()) {
      return Temporary(
          report, damage + " and could not be set aside (" + error + "); it was left as it is.");
    }
    if (report) {
      report(damage + "; it was kept as " + Quoted(aside) +
             " and a new, empty profile was started in its place.");
    }
    // Tried once more only. If this fails too, `opening` holds the new reason and the steps below
    // go on with it.
    opening = SqliteStore::Open(path, report);
  }
  if (opening.store) return std::move(opening.store);
  // A profile that can be read but not written (a read-only folder or file) still shows the
  // player's progress; only the changes of this session are lost, and the player is told so once.
  std::error_code missing;
  // Only an existing file is worth a read-only try. The error_code overload gives false instead of
  // throwing when the path cannot be examined.
  if (fs::is_regular_file(path, missing)) {
    SqliteStore::Opening reading = SqliteStore::Open(path, report, SqliteStore::Access::ReadOnly);
    if (reading.store) {
      if (report) {
        // The reason given is that of the failed writable open, which explains why changes will be
        // lost.
        report("The profile " + Quoted(path) + " can only be read (" + opening.reason +
               "). Your progress is shown, but changes made in this session will not be kept.");
      }
      return std::move(reading.store);
    }
  }
  return Temporary(report,
                   "Could not open the profile " + Quoted(path) + " (" + opening.reason + ").");
}

}  // namespace outbreak
