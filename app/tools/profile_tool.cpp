/*
 * Runs one command against a profile file, with everything that can be refused checked before the
 * store is opened. Arity and the number are checked first, then a read needs an existing file and
 * a write needs the profile's lock. The store reports trouble through a callback that may still
 * run while it closes, so the exit code is settled after that.
 */
#include "app/tools/profile_tool.h"

#include <optional>
#include <system_error>
#include <variant>

#include "app/headless/script_text.h"
#include "app/headless/script_values.h"
#include "platform/store/profile_lock.h"
#include "platform/store/sqlite_store.h"

namespace outbreak {

namespace {

// Usage text only: a new command also needs its count in Arity, a branch in RunProfileTool and, if
// it changes the file, a place in `writes`.
constexpr const char* kCommands = "dump | get KEY | set KEY INT | set-string KEY TEXT | reset";

std::string Shown(const ProfileValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  return Quoted(std::get<std::string>(value));
}

// Needs at least the command's name, which the caller checks first. {"set", "volume", "5"} has
// size 3, so two arguments, and passes.
bool Arity(const std::vector<std::string>& command) {
  const std::string& name = command[0];
  const size_t args = command.size() - 1;
  if (name == "dump" || name == "reset") return args == 0;
  if (name == "get") return args == 1;
  if (name == "set" || name == "set-string") return args == 2;
  return false;
}

}  // namespace

int RunProfileTool(const std::filesystem::path& file, const std::vector<std::string>& command,
                   std::ostream& out, std::ostream& err) {
  if (command.empty() || !Arity(command)) {
    err << "usage: outbreak profile [--profile PATH] " << kCommands << '\n';
    return 2;
  }
  const std::string& name = command[0];
  int32_t number = 0;
  // Parsed before the file is touched, so a bad number creates no folder and takes no lock.
  if (name == "set" && !ParseInt(command[2], &number)) {
    err << Quoted(command[2]) << " is not a whole number that fits 32 bits\n";
    return 2;
  }
  const bool writes = name == "set" || name == "set-string" || name == "reset";
  std::error_code ec;
  if (!writes && !std::filesystem::exists(file, ec)) {
    err << "there is no profile at " << Printable(file.string()) << '\n';
    return 1;
  }
  if (writes && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Writing under a running game would be overwritten by the game's own values, or overwrite them.
  std::optional<ProfileLock> lock;
  // The lock is declared before the store and so released after it, when the last values are
  // committed. Only InUse stops the command here.
  if (writes) {
    lock.emplace(file);
    if (lock->outcome() == ProfileLock::Outcome::InUse) {
      err << Printable(lock->refusal()) << " Close the game first.\n";
      return 1;
    }
  }
  bool failedLater = false;
  SqliteStore::Opening opening = SqliteStore::Open(
      file,
      [&](const std::string& line) {
        err << Printable(line) << '\n';
        failedLater = true;
      },
      writes ? SqliteStore::Access::ReadWrite : SqliteStore::Access::ReadOnly);
  if (!opening.store) {
    err << "cannot use the profile " << Printable(file.string()) << ": " << Printable(opening.reason)
        << '\n';
    return 1;
  }
  SqliteStore& store = *opening.store;
  if (name == "dump") {
    for (const ProfileEntry& entry : store.Entries())
      out << Printable(entry.key) << " = " << Shown(entry.value) << '\n';
  } else if (name == "get") {
    const ProfileValue* value = store.Find(command[1]);
    if (!value) {
      err << Printable(command[1]) << " is not in the profile\n";
      return 1;
    }
    out << Shown(*value) << '\n';
  } else if (name == "set") {
    store.SetInt(command[1], number);
  } else if (name == "set-string") {
    store.SetString(command[1], command[2]);
  } else {
    // Only "reset" gets here, as Arity has turned away unknown names.
    store.DeleteAll();
  }
  // Closing commits what is left and tells of what could not be.
  opening.store.reset();
  // Read after the store is closed, so a commit that fails on closing also gives exit 1.
  return failedLater ? 1 : 0;
}

}  // namespace outbreak
