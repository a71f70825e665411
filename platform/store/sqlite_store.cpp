#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

namespace outbreak {
namespace {

// Marks a file as one of our profiles, so another program's database at the same path is refused
// instead of being written into.
constexpr int32_t kApplicationId = 0x4F425046;  // "OBPF"

// Long enough to ride out another connection's commit (the profile tool), short enough not to
// freeze a frame for long when something holds the file.
constexpr int kBusyTimeoutMs = 100;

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
    return {Failure::Damaged, "it is not an Outbreak profile"};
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
                                       Access access) {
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
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
  } else if (std::filesystem::exists(log, pathError)) {
    // Commits still in the log (the game is running, or was killed) are read through it.
    opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                             nullptr);
  } else {
    // Everything is in the file. Read as unchanging, SQLite creates no log or index beside it,
    // which also works in a folder that cannot be written to.
    opened = sqlite3_open_v2(ImmutableUri(file).c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  }
  Database db(raw);
  if (opened != SQLITE_OK) {
    Problem problem = Classify(db.get(), opened);
    return {nullptr, problem.failure, problem.reason};
  }
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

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
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(db), nullptr, nullptr,
                                                       std::move(mirror), std::move(report)));
    return {std::move(store), Failure::None, {}};
  }
  // Entries are a few bytes each. Small pages keep small both the log frame every commit appends
  // and the log each checkpoint flushes to disk, which makes a write markedly cheaper.
  if (problem.failure == Failure::None && empty) {
    problem = Exec(db.get(), "PRAGMA page_size = 1024");
  }
  // NORMAL is enough in WAL mode: a commit is in the OS's hands before the write call returns,
  // so only a power cut, never a killed process, can take the last commits.
  if (problem.failure == Failure::None) problem = Exec(db.get(), "PRAGMA journal_mode = WAL");
  if (problem.failure == Failure::None) problem = Exec(db.get(), "PRAGMA synchronous = NORMAL");
  if (problem.failure == Failure::None && empty) problem = Exec(db.get(), kCreateSchema);
  if (problem.failure == Failure::None) {
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* erase = nullptr;
  if (problem.failure == Failure::None) {
    const int prepared =
        sqlite3_prepare_v3(db.get(),
                           "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &put, nullptr);
    if (prepared == SQLITE_OK) {
      sqlite3_prepare_v3(db.get(), "DELETE FROM entries", -1, SQLITE_PREPARE_PERSISTENT, &erase,
                         nullptr);
    }
    if (!put || !erase) problem = Classify(db.get(), sqlite3_errcode(db.get()));
  }
  Statement putStatement(put);
  Statement eraseStatement(erase);
  if (problem.failure != Failure::None) return {nullptr, problem.failure, problem.reason};

  std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(db), std::move(putStatement),
                                                     std::move(eraseStatement), std::move(mirror),
                                                     std::move(report)));
  return {std::move(store), Failure::None, {}};
}

SqliteStore::SqliteStore(std::filesystem::path path, Database db, Statement put, Statement erase,
                         MemoryStore mirror, StoreReport report)
    : path_(std::move(path)),
      db_(std::move(db)),
      put_(std::move(put)),
      erase_(std::move(erase)),
      mirror_(std::move(mirror)),
      report_(std::move(report)) {}

SqliteStore::~SqliteStore() = default;

const ProfileValue* SqliteStore::Find(std::string_view key) const {
  return mirror_.Find(key);
}

void SqliteStore::Write(std::string_view key, ProfileValue value) {
  if (readOnly()) {
    mirror_.Write(key, std::move(value));
    return;
  }
  // A default string_view has no data pointer, and SQLite would bind that as NULL.
  const char* keyText = key.data() ? key.data() : "";
  sqlite3_bind_text(put_.get(), 1, keyText, static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int32_t* number = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(put_.get(), 2, *number);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(put_.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  const int result = sqlite3_step(put_.get());
  sqlite3_reset(put_.get());
  if (result == SQLITE_DONE) {
    commitsFailing_ = false;
  } else {
    ReportFailedCommit("\"" + std::string(key) + "\"");
  }
  mirror_.Write(key, std::move(value));
}

void SqliteStore::DeleteAll() {
  if (readOnly()) {
    mirror_.DeleteAll();
    return;
  }
  const int result = sqlite3_step(erase_.get());
  sqlite3_reset(erase_.get());
  if (result == SQLITE_DONE) {
    commitsFailing_ = false;
  } else {
    ReportFailedCommit("the erasing of every entry");
  }
  mirror_.DeleteAll();
}

std::vector<ProfileEntry> SqliteStore::Entries() const {
  return mirror_.Entries();
}

void SqliteStore::ReportFailedCommit(const std::string& what) {
  if (commitsFailing_) return;
  commitsFailing_ = true;
  if (report_) {
    report_("Could not save " + what + " to the profile \"" + path_.string() + "\" (" +
            sqlite3_errmsg(db_.get()) + "); the change holds only until the game is closed.");
  }
}

}  // namespace outbreak
