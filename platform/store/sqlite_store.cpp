#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

namespace outbreak {
namespace {

// Marks a file as one of our profiles, so another program's database at the same path is refused
// instead of being written into.
constexpr int32_t kApplicationId = 0x4F425046;  // "OBPF"

// Opening is not in a frame: it may wait out another connection's commit for a while.
constexpr int kOpeningPatienceMs = 2000;
// The syncing thread waits this long for a lock held elsewhere, then comes back later; closing
// waits longer, as it is the last chance.
constexpr int kRetryPatienceMs = 100;
constexpr int kClosingPatienceMs = 2000;
constexpr auto kRetryPause = std::chrono::milliseconds(50);
constexpr auto kGathering = std::chrono::milliseconds(1);
// A lock that outlasts this is no passing commit of another connection: the player is told.
constexpr auto kLockedTooLong = std::chrono::seconds(1);

// The table refuses anything but a 32-bit integer or text, so a loaded value always fits.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "PRAGMA application_id = 1329745990;"
    "CREATE TABLE entries ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value ANY NOT NULL CHECK (typeof(value) = 'text' OR (typeof(value) = 'integer'"
    "    AND value BETWEEN -2147483648 AND 2147483647))"
    ") STRICT, WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1329745990);

using Failure = SqliteStore::Failure;

struct Problem {
  Failure failure = Failure::None;
  std::string reason;
};

Problem Classify(sqlite3* db, int result) {
  const int primary = result & 0xff;
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  return {damaged ? Failure::Damaged : Failure::Unavailable, sqlite3_errmsg(db)};
}

Problem Exec(sqlite3* db, const char* sql) {
  const int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? Problem{} : Classify(db, result);
}

// Runs a query that yields one value in its first row and hands that row to `read`.
template <typename Read>
Problem QueryOne(sqlite3* db, const char* sql, Read read) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (result == SQLITE_OK) {
    result = sqlite3_step(statement);
    if (result == SQLITE_ROW) read(statement);
  }
  Problem problem =
      (result == SQLITE_ROW || result == SQLITE_DONE) ? Problem{} : Classify(db, result);
  sqlite3_finalize(statement);
  return problem;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

Problem CheckIntegrity(sqlite3* db) {
  std::string verdict;
  Problem problem = QueryOne(db, "PRAGMA quick_check(1)",
                             [&](sqlite3_stmt* row) { verdict = ColumnText(row, 0); });
  if (problem.failure == Failure::None && verdict != "ok") {
    // Reports are single lines; the verdict spans two.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    problem = {Failure::Damaged, "it fails the integrity check: " + verdict};
  }
  return problem;
}

// An empty database (a new or zero-length file) is ours to fill; anything else must already be
// one of our profiles.
Problem CheckOwnership(sqlite3* db, bool* empty) {
  int objects = 0;
  int applicationId = 0;
  Problem problem = QueryOne(db, "SELECT count(*) FROM sqlite_schema",
                             [&](sqlite3_stmt* row) { objects = sqlite3_column_int(row, 0); });
  if (problem.failure == Failure::None) {
    problem = QueryOne(db, "PRAGMA application_id",
                       [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int(row, 0); });
  }
  if (problem.failure != Failure::None) return problem;
  *empty = objects == 0 && applicationId == 0;
  if (!*empty && applicationId != kApplicationId) {
    return {Failure::Foreign, "it is another program's database, not an Outbreak profile"};
  }
  return {};
}

Problem LoadEntries(sqlite3* db, MemoryStore& mirror) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &statement, nullptr);
  if (result != SQLITE_OK) {
    // Our mark with a table of the wrong shape: a profile of some other make, not ours to read.
    const bool wrongShape = (result & 0xff) == SQLITE_ERROR;
    return wrongShape ? Problem{Failure::Damaged, "its table of entries is missing or malformed"}
                      : Classify(db, result);
  }
  Problem problem;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string key = ColumnText(statement, 0);
    const bool textKey = sqlite3_column_type(statement, 0) == SQLITE_TEXT;
    const int type = sqlite3_column_type(statement, 1);
    const sqlite3_int64 number = sqlite3_column_int64(statement, 1);
    const bool fits = number >= std::numeric_limits<int32_t>::min() &&
                      number <= std::numeric_limits<int32_t>::max();
    if (textKey && type == SQLITE_INTEGER && fits) {
      mirror.Write(key, static_cast<int32_t>(number));
    } else if (textKey && type == SQLITE_TEXT) {
      mirror.Write(key, ColumnText(statement, 1));
    } else {
      problem = {Failure::Damaged,
                 "the entry \"" + key + "\" holds neither a 32-bit integer nor text"};
      break;
    }
  }
  if (problem.failure == Failure::None && result != SQLITE_DONE) problem = Classify(db, result);
  sqlite3_finalize(statement);
  return problem;
}

// "file:" followed by the path with every byte that is not plainly safe in a URI escaped, so that
// no character of the path can be read as a parameter.
std::string ImmutableUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

void SqliteStore::CloseDatabase::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

void SqliteStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteStore::Opening SqliteStore::Open(const std::filesystem::path& path, StoreReport report,
                                       Access access, const char* vfs) {
  // SQLite reads a name such as "file:x?mode=memory" or ":memory:" as an instruction rather than
  // a file. An absolute path is always just a file, whatever a --profile argument holds.
  std::error_code pathError;
  const std::filesystem::path file = std::filesystem::absolute(path, pathError);
  if (pathError) return {nullptr, Failure::Unavailable, pathError.message()};
  const bool readOnly = access == Access::ReadOnly;
  if (readOnly && !std::filesystem::is_regular_file(file, pathError))
    return {nullptr, Failure::Unavailable, "there is no profile file"};
  sqlite3* raw = nullptr;
  int opened = SQLITE_OK;
  std::filesystem::path log = file;
  log += "-wal";
  if (!readOnly) {
    opened = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, vfs);
  } else if (std::filesystem::exists(log, pathError)) {
    // Commits still in the log (the game is running, or was killed) are read through it.
    opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, vfs);
  } else {
    // Everything is in the file. Read as unchanging, SQLite creates no log or index beside it,
    // which also works in a folder that cannot be written to.
    opened = sqlite3_open_v2(ImmutableUri(file).c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, vfs);
  }
  Database db(raw);
  if (opened != SQLITE_OK) {
    Problem problem = Classify(db.get(), opened);
    return {nullptr, problem.failure, problem.reason};
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kOpeningPatienceMs);

  // Until the file has passed every check, closing must not fold a write-ahead log into it (or
  // delete the log): a rejected file and its log are set aside exactly as they were found. Only
  // the -shm index, which SQLite rebuilds from the log, may be touched.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  MemoryStore mirror;
  bool empty = false;
  Problem problem = CheckIntegrity(db.get());
  if (problem.failure == Failure::None) problem = CheckOwnership(db.get(), &empty);
  if (problem.failure == Failure::None && !empty) problem = LoadEntries(db.get(), mirror);
  if (readOnly) {
    if (problem.failure != Failure::None) return {nullptr, problem.failure, problem.reason};
    std::unique_ptr<SqliteStore> store(
        new SqliteStore(path, std::move(db), {}, nullptr, std::move(mirror), std::move(report)));
    return {std::move(store), Failure::None, {}};
  }
  // Entries are a few bytes each. Small pages keep small both the log frame every commit appends
  // and the log each checkpoint flushes to disk, which makes a write markedly cheaper.
  if (problem.failure == Failure::None && empty) {
    problem = Exec(db.get(), "PRAGMA page_size = 1024");
  }
  // The game's connection commits without syncing (a commit is in the OS's hands before the write
  // call returns, so a killed process loses nothing) and never checkpoints: both would make a
  // frame wait for the disk. The syncing thread's connection does that work.
  if (problem.failure == Failure::None) problem = Exec(db.get(), "PRAGMA journal_mode = WAL");
  if (problem.failure == Failure::None) problem = Exec(db.get(), "PRAGMA synchronous = NORMAL");
  if (problem.failure == Failure::None) problem = Exec(db.get(), "PRAGMA wal_autocheckpoint = 0");
  if (problem.failure == Failure::None && empty) problem = Exec(db.get(), kCreateSchema);
  if (problem.failure == Failure::None) {
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  Statements statements;
  auto prepare = [&](Statement& into, const char* sql) {
    if (problem.failure != Failure::None) return;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) ==
        SQLITE_OK) {
      into.reset(statement);
    } else {
      problem = Classify(db.get(), sqlite3_errcode(db.get()));
    }
  };
  prepare(statements.put,
          "INSERT INTO entries (key, value) VALUES (?1, ?2) "
          "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  prepare(statements.erase, "DELETE FROM entries");
  prepare(statements.begin, "BEGIN IMMEDIATE");
  prepare(statements.commit, "COMMIT");
  prepare(statements.rollback, "ROLLBACK");

  // The syncing connection: FULL, so that its checkpoints sync the log before they copy it and
  // the file after.
  Database syncer;
  if (problem.failure == Failure::None) {
    sqlite3* raw_syncer = nullptr;
    const int syncOpened = sqlite3_open_v2(file.c_str(), &raw_syncer,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, vfs);
    syncer.reset(raw_syncer);
    problem = syncOpened == SQLITE_OK ? Exec(syncer.get(), "PRAGMA synchronous = FULL")
                                      : Classify(syncer.get(), syncOpened);
  }
  if (problem.failure != Failure::None) return {nullptr, problem.failure, problem.reason};

  std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(db), std::move(statements),
                                                     std::move(syncer), std::move(mirror),
                                                     std::move(report)));
  return {std::move(store), Failure::None, {}};
}

SqliteStore::SqliteStore(std::filesystem::path path, Database db, Statements statements,
                         Database syncer, MemoryStore mirror, StoreReport report)
    : path_(std::move(path)),
      db_(std::move(db)),
      statements_(std::move(statements)),
      mirror_(std::move(mirror)),
      report_(std::move(report)),
      syncer_(std::move(syncer)) {
  if (!syncer_) return;
  committing_ = std::thread([this] { CommitLoop(); });
  syncing_ = std::thread([this] { SyncLoop(); });
}

SqliteStore::~SqliteStore() {
  if (committing_.joinable()) {
    {
      std::lock_guard lock(queueMutex_);
      stopping_ = true;
    }
    commitWake_.notify_all();
    syncWake_.notify_all();
    committing_.join();
    syncing_.join();
    std::lock_guard lock(queueMutex_);
    if (!queued_.empty()) {
      notes_.push_back("Could not save the last " + std::to_string(queued_.entries.size()) +
                       " changes to the profile \"" + path_.string() +
                       "\" before closing; they are lost.");
    }
  }
  DeliverNotes();
  // The syncing connection goes first, so that the game's, closing last, folds the log into the
  // file and removes it.
  syncer_.reset();
  statements_ = {};
}

const ProfileValue* SqliteStore::Find(std::string_view key) const {
  return mirror_.Find(key);
}

void SqliteStore::Write(std::string_view key, ProfileValue value) {
  if (!readOnly()) Queue(key, &value);
  mirror_.Write(key, std::move(value));
}

void SqliteStore::DeleteAll() {
  if (!readOnly()) Queue({}, nullptr);
  mirror_.DeleteAll();
}

std::vector<ProfileEntry> SqliteStore::Entries() const {
  return mirror_.Entries();
}

void SqliteStore::Queue(std::string_view key, const ProfileValue* value) {
  bool wakeCommitter = false;
  {
    std::lock_guard lock(queueMutex_);
    if (value) {
      queued_.entries.insert_or_assign(std::string(key), *value);
    } else {
      queued_.entries.clear();
      queued_.eraseFirst = true;
    }
    queued_.upTo = ++written_;
    wakeCommitter = committerWaiting_;
  }
  // A committer at work takes this write with its next batch without being told.
  if (wakeCommitter) commitWake_.notify_one();
  if (hasNotes_.load(std::memory_order_relaxed)) DeliverNotes();
}

bool SqliteStore::CommitQueued(int patienceMs) {
  Pending batch;
  {
    std::lock_guard lock(queueMutex_);
    std::swap(batch, queued_);
  }
  if (batch.empty()) return true;
  const int result = CommitBatch(batch, patienceMs);
  if (result == SQLITE_OK) {
    committed_.store(batch.upTo);
    if (commitsFailing_) Note("The profile \"" + path_.string() + "\" is being saved again.");
    commitsFailing_ = false;
    lockedSince_ = {};
    return true;
  }
  {
    // Back in front of whatever came meanwhile, which wins where it writes the same key.
    std::lock_guard lock(queueMutex_);
    if (queued_.eraseFirst) {
      batch = std::move(queued_);
    } else {
      for (auto& [key, value] : queued_.entries)
        batch.entries.insert_or_assign(key, std::move(value));
      batch.upTo = std::max(batch.upTo, queued_.upTo);
    }
    queued_ = std::move(batch);
  }
  const int primary = result & 0xff;
  const bool locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  const auto now = std::chrono::steady_clock::now();
  if (locked && lockedSince_ == std::chrono::steady_clock::time_point{}) lockedSince_ = now;
  if (!commitsFailing_ && (!locked || now - lockedSince_ >= kLockedTooLong)) {
    commitsFailing_ = true;
    Note("Could not save to the profile \"" + path_.string() + "\" (" + sqlite3_errstr(result) +
         "); the game keeps trying, and your progress holds while it runs.");
  }
  return false;
}

int SqliteStore::CommitBatch(const Pending& batch, int patienceMs) {
  sqlite3* db = db_.get();
  sqlite3_busy_timeout(db, patienceMs);
  auto run = [](const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
  };
  int result = run(statements_.begin);
  if (result != SQLITE_OK) return result;
  if (batch.eraseFirst) result = run(statements_.erase);
  sqlite3_stmt* put = statements_.put.get();
  for (auto it = batch.entries.begin(); result == SQLITE_OK && it != batch.entries.end(); ++it) {
    const std::string& key = it->first;
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(&it->second)) {
      sqlite3_bind_int(put, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(it->second);
      sqlite3_bind_text(put, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    result = run(statements_.put);
  }
  if (result == SQLITE_OK) result = run(statements_.commit);
  if (result != SQLITE_OK && !sqlite3_get_autocommit(db)) run(statements_.rollback);
  return result;
}

void SqliteStore::CommitLoop() {
  std::unique_lock lock(queueMutex_);
  for (;;) {
    committerWaiting_ = true;
    commitWake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    committerWaiting_ = false;
    const bool last = stopping_;
    lock.unlock();
    // Writes come in bursts (a level's end writes a dozen keys): letting the burst end first
    // commits it whole and keeps this thread off the queue while the game fills it.
    if (!last) std::this_thread::sleep_for(kGathering);
    const bool done = CommitQueued(last ? kClosingPatienceMs : kRetryPatienceMs);
    syncWake_.notify_one();
    lock.lock();
    if (last) {
      committingDone_ = true;
      syncWake_.notify_one();
      return;
    }
    // A lock held elsewhere: give it a moment before the next try.
    if (!done) commitWake_.wait_for(lock, kRetryPause, [this] { return stopping_; });
  }
}

void SqliteStore::SyncLoop() {
  std::unique_lock lock(queueMutex_);
  for (;;) {
    syncWake_.wait(lock, [this] { return committingDone_ || committed_.load() > durable_.load(); });
    const uint64_t target = committed_.load();
    if (target <= durable_.load()) return;  // closing, and everything is on the disk
    lock.unlock();
    int logFrames = 0, copiedFrames = 0;
    const int result = sqlite3_wal_checkpoint_v2(syncer_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                 &logFrames, &copiedFrames);
    // Only a log copied to its end is sure to be synced: a checkpoint that a reader held back
    // may have synced nothing.
    const bool whole = result == SQLITE_OK && copiedFrames == logFrames;
    lock.lock();
    if (whole) {
      durable_.store(target);
      synced_.notify_all();
      continue;
    }
    // Closing, the game's connection folds the log in as it closes.
    if (committingDone_) return;
    syncWake_.wait_for(lock, kRetryPause, [this] { return committingDone_; });
  }
}

bool SqliteStore::Flush(std::chrono::milliseconds limit) {
  if (readOnly()) return true;
  std::unique_lock lock(queueMutex_);
  const bool done = synced_.wait_for(lock, limit, [this] { return durable_.load() >= written_; });
  lock.unlock();
  DeliverNotes();
  return done;
}

SqliteStore::Progress SqliteStore::progress() const {
  std::lock_guard lock(queueMutex_);
  return {written_, committed_.load(), durable_.load()};
}

void SqliteStore::Note(std::string line) {
  std::lock_guard lock(queueMutex_);
  notes_.push_back(std::move(line));
  hasNotes_.store(true, std::memory_order_relaxed);
}

void SqliteStore::DeliverNotes() {
  std::vector<std::string> notes;
  {
    std::lock_guard lock(queueMutex_);
    notes.swap(notes_);
    hasNotes_.store(false, std::memory_order_relaxed);
  }
  if (report_)
    for (const std::string& line : notes) report_(line);
}

}  // namespace outbreak
