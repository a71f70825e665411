#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/memory_store.h"
#include "platform/store/profile_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace outbreak {

// Receives one plain line for the player or the log whenever the profile file cannot be used as
// it should; the store itself knows nothing of the engine's log.
using StoreReport = std::function<void(const std::string& line)>;

// The game's profile: an SQLite file in WAL mode. Reads come from a memory mirror loaded at open,
// so they never touch the file. Each write is committed on the spot, so a process killed at any
// moment loses nothing it wrote before and leaves a file that opens.
class SqliteStore final : public ProfileStore {
 public:
  enum class Failure { None, Damaged, Unavailable };
  // ReadOnly opens an existing file for reading and creates nothing beside it, not even the
  // write-ahead log's files; what is written to such a store holds only until it is closed.
  enum class Access { ReadWrite, ReadOnly };
  struct Opening {
    std::unique_ptr<SqliteStore> store;  // set exactly when `failure` is None
    Failure failure = Failure::None;
    std::string reason;
  };

  // Opens the file at `path`, creating an empty profile when there is none (ReadWrite only).
  // Damaged means the file is not a sound profile (not a database, corrupt, another program's
  // data); Unavailable means it cannot be opened at all. A rejected file is left exactly as it
  // was found. `report` hears of writes that fail later.
  static Opening Open(const std::filesystem::path& path, StoreReport report,
                      Access access = Access::ReadWrite);

  bool readOnly() const { return !put_; }

  ~SqliteStore() override;

  const ProfileValue* Find(std::string_view key) const override;
  void Write(std::string_view key, ProfileValue value) override;
  void DeleteAll() override;
  std::vector<ProfileEntry> Entries() const override;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  SqliteStore(std::filesystem::path path, Database db, Statement put, Statement erase,
              MemoryStore mirror, StoreReport report);

  // A failed commit keeps the value for this session; the player is told once per run of failures.
  void ReportFailedCommit(const std::string& what);

  std::filesystem::path path_;
  Database db_;
  Statement put_;
  Statement erase_;
  MemoryStore mirror_;
  StoreReport report_;
  bool commitsFailing_ = false;
};

}  // namespace outbreak
