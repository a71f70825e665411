#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/memory_store.h"
#include "platform/store/profile_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace outbreak {

// Receives one plain line for the player or the log whenever the profile file cannot be used as
// it should; the store itself knows nothing of the engine's log. It is only ever called from the
// thread that uses the store.
using StoreReport = std::function<void(const std::string& line)>;

// The game's profile: an SQLite file in WAL mode. Reads come from a memory mirror loaded at open,
// so they never touch the file, and writes go to the mirror and to a queue: a frame never waits
// for the file, let alone the disk.
//
// Two threads of the store's own take the queue from there. One commits it into the write-ahead
// log as it comes, everything queued in one transaction, without syncing: once committed, a write
// survives the process being killed. The other makes those commits durable against a power cut:
// it checkpoints the log from a second connection, which syncs the log and then the file, and
// each checkpoint takes in every commit made while the one before it ran. A write is committed
// within microseconds and on the disk a sync later.
//
// A commit that meets the file locked by another program is kept in the queue and retried until
// it goes through, never dropped; the player is told once when the file stays locked or a commit
// fails for another reason, and the values hold in memory meanwhile.
class SqliteStore final : public ProfileStore {
 public:
  enum class Failure { None, Damaged, Foreign, Unavailable };
  // ReadOnly opens an existing file for reading and creates nothing beside it, not even the
  // write-ahead log's files; what is written to such a store holds only until it is closed.
  enum class Access { ReadWrite, ReadOnly };
  struct Opening {
    std::unique_ptr<SqliteStore> store;  // set exactly when `failure` is None
    Failure failure = Failure::None;
    std::string reason;
  };
  // How far the writes have come, each Write and DeleteAll counted from 1 in call order: every
  // write up to `committed` survives the process being killed, and up to `durable` a power cut.
  struct Progress {
    uint64_t written = 0;
    uint64_t committed = 0;
    uint64_t durable = 0;
  };

  // Opens the file at `path`, creating an empty profile when there is none (ReadWrite only).
  // Damaged means the file is not a sound profile (not a database, corrupt, a profile of ours
  // with a broken table); Foreign that it is a sound database of another program; Unavailable
  // that it cannot be opened at all. A rejected file is left exactly as it
  // was found. `report` hears of writes that fail later. `vfs` names an SQLite VFS other than
  // the system's, for tests that stand between the store and the disk.
  static Opening Open(const std::filesystem::path& path, StoreReport report,
                      Access access = Access::ReadWrite, const char* vfs = nullptr);

  bool readOnly() const { return !statements_.put; }

  // Waits, at most `limit`, until every write so far is durable; true when it is. Closing the
  // store does the same with a limit of its own, and tells what it could not save.
  bool Flush(std::chrono::milliseconds limit);
  Progress progress() const;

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
  struct Statements {
    Statement put, erase, begin, commit, rollback;
  };
  // Writes not yet committed, the last value of each key; `eraseFirst` when a DeleteAll came
  // before them. `upTo` is the number of the last write they hold.
  struct Pending {
    bool eraseFirst = false;
    std::map<std::string, ProfileValue, std::less<>> entries;
    uint64_t upTo = 0;
    bool empty() const { return !eraseFirst && entries.empty(); }
  };

  SqliteStore(std::filesystem::path path, Database db, Statements statements, Database syncer,
              MemoryStore mirror, StoreReport report);

  void Queue(std::string_view key, const ProfileValue* value);
  // Commits everything queued in one transaction, waiting at most `patienceMs` for a lock held
  // elsewhere; what does not go through goes back to the queue. The committing thread's alone.
  bool CommitQueued(int patienceMs);
  int CommitBatch(const Pending& batch, int patienceMs);
  void CommitLoop();
  void SyncLoop();
  void Note(std::string line);
  void DeliverNotes();

  std::filesystem::path path_;
  Database db_;
  Statements statements_;
  MemoryStore mirror_;
  StoreReport report_;

  // The committing thread's own.
  bool commitsFailing_ = false;
  std::chrono::steady_clock::time_point lockedSince_;  // while commits meet a lock

  mutable std::mutex queueMutex_;
  Pending queued_;
  uint64_t written_ = 0;
  bool stopping_ = false;
  bool committingDone_ = false;
  bool committerWaiting_ = false;
  std::atomic<bool> hasNotes_{false};
  std::vector<std::string> notes_;      // for the player, handed on by the game's thread
  std::condition_variable commitWake_;  // something to commit, or closing
  std::condition_variable syncWake_;    // something to sync, or the committer is done
  std::condition_variable synced_;      // for Flush

  std::atomic<uint64_t> committed_{0};
  std::atomic<uint64_t> durable_{0};
  Database syncer_;
  std::thread committing_;
  std::thread syncing_;
};

}  // namespace outbreak
