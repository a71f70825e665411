/*
 * Exercises the writable store against real files: values are set, the store is closed by
 * destroying it, and a second store on the same path shows what was kept. The fixture gives each
 * test its own folder and gathers every line the store reports, so tests can check silence as well
 * as warnings. Lock tests open a second, plain SQLite connection to the same file and hold its
 * write lock while the store goes on taking writes. The last test does without the fixture because
 * it needs relative names.
 */
#include "platform/store/sqlite_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

using store_testing::TempDir;
using ::testing::HasSubstr;

class SqliteStoreTest : public ::testing::Test {
 protected:
  // Expects a clean opening and prints the reason otherwise. The callback holds `this`, so reports
  // from every store a test opens land in the same list.
  std::unique_ptr<SqliteStore> Open() {
    SqliteStore::Opening opening =
        SqliteStore::Open(path_, [this](const std::string& line) { reports_.push_back(line); });
    EXPECT_EQ(opening.failure, SqliteStore::Failure::None) << opening.reason;
    return std::move(opening.store);
  }

  // Must stay ahead of `path_`, whose initialiser uses it: members are initialised in order of
  // declaration.
  TempDir dir_;
  std::filesystem::path path_ = dir_ / "profile.db";
  std::vector<std::string> reports_;
};

TEST_F(SqliteStoreTest, ReopeningGivesBackTheLastWriteOfEveryKey) {
  // Would end the statement and drop a table if keys were pasted into SQL text instead of bound.
  const std::string trickyKey = "x'); DROP TABLE entries; --";
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Cash", 100);
    store->SetString("Gone", "erased below");
    // Everything before this must vanish: "Gone" is absent from the expected list, and Cash is
    // 250, not 100.
    store->DeleteAll();
    store->SetInt("Cash", 250);
    store->SetInt("Gold", std::numeric_limits<int32_t>::min());
    // The trailing space belongs to the key and has to survive.
    store->SetInt("IsTutorial ", 5);
    store->SetString("PlayerName", "Zoë");
    // The same key changes type from text to number, and only the number may remain.
    store->SetString("spin", "was text");
    store->SetInt("spin", 2);
    store->SetString(trickyKey, "kept as a plain key");
    store->SetString("", "empty key");
  }
  auto reopened = Open();
  ASSERT_NE(reopened, nullptr);
  // Entries come back sorted by the bytes of the key: the empty key first, capitals next, then
  // "spin" and the key starting with "x".
  const std::vector<ProfileEntry> expected = {
      {"", std::string("empty key")},
      {"Cash", 250},
      {"Gold", std::numeric_limits<int32_t>::min()},
      {"IsTutorial ", 5},
      {"PlayerName", std::string("Zoë")},
      {"spin", 2},
      {trickyKey, std::string("kept as a plain key")},
  };
  const std::vector<ProfileEntry> entries = reopened->Entries();
  // Stops the test on a mismatch, so the loop never indexes past the shorter list.
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].key);
    EXPECT_EQ(entries[i].value, expected[i].value) << expected[i].key;
  }
  EXPECT_THAT(reports_, ::testing::IsEmpty());
}

TEST_F(SqliteStoreTest, TheFileIsKeptInWalMode) {
  // Creates the file and closes it at once. WAL mode persists in the file, so the plain connection
  // below can read it back.
  Open().reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// Another program holding the write lock holds the commits back; they wait in order and go
// through once it lets go, whatever the game wrote meanwhile. A lock let go of soon is nobody's
// business; one held on is told to the player once, and so is the end of it.
TEST_F(SqliteStoreTest, ALockHeldAcrossAWriteDelaysTheCommitAndLosesNothing) {
  // One wait falls on each side of the one-second split used at the end of the loop: 300 ms
  // expects no report, 1500 ms expects two.
  for (const auto held : {std::chrono::milliseconds(300), std::chrono::milliseconds(1500)}) {
    SCOPED_TRACE(std::to_string(held.count()) + " ms");
    reports_.clear();
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Cash", 10);
    // Gets the first commit done before the lock is taken, which is why the count below stays at
    // exactly 1.
    ASSERT_TRUE(store->Flush(std::chrono::seconds(5)));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock now; a plain BEGIN would not take it until its first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("Cash", 40);
    store->SetString("PlayerName", "Ann");
    store->SetInt("Cash", 50);
    EXPECT_EQ(store->GetInt("Cash"), 50);
    // Doubles as the wait: Flush spends `held` trying and returns false, with the lock still in
    // place.
    EXPECT_FALSE(store->Flush(held));
    EXPECT_EQ(store->progress().committed, 1u);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->Flush(std::chrono::seconds(5)));
    store->SetInt("LevelsCleared", 3);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("Cash"), 50);
    EXPECT_EQ(reopened->GetString("PlayerName"), "Ann");
    EXPECT_EQ(reopened->GetInt("LevelsCleared"), 3);
    if (held < std::chrono::seconds(1)) {
      EXPECT_THAT(reports_, ::testing::IsEmpty());
    } else {
      ASSERT_EQ(reports_.size(), 2u);
      EXPECT_THAT(reports_[0], HasSubstr("Could not save to the profile \"" + path_.string()));
      EXPECT_THAT(reports_[1], HasSubstr("is being saved again"));
    }
  }
}

// A lock that never goes: closing waits a while, then says what is lost instead of hiding it.
TEST_F(SqliteStoreTest, ClosingOnALockThatStaysTellsWhatIsLost) {
  auto store = Open();
  ASSERT_NE(store, nullptr);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // The single unsaved change here is the 1 in the message expected below.
  store->SetInt("Cash", 40);
  store.reset();
  ASSERT_FALSE(reports_.empty());
  EXPECT_THAT(reports_.back(), HasSubstr("Could not save the last 1 changes"));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

// Names that SQLite would otherwise take as a memory database or a URI with options.
TEST(SqliteStorePaths, AnyNameIsAPlainFile) {
  TempDir dir;
  // The names must be passed bare, because a folder in front of ":memory:" would already make it
  // an ordinary path. The test therefore moves into the folder, and moves back before `dir` is
  // destroyed.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  for (const char* name : {":memory:", "file:profile.db?mode=memory", "file:x.db?vfs=unix-none"}) {
    auto store = SqliteStore::Open(name, {}).store;
    ASSERT_NE(store, nullptr) << name;
    store->SetInt("Cash", 7);
    store.reset();
    store = SqliteStore::Open(name, {}).store;
    ASSERT_NE(store, nullptr) << name;
    EXPECT_EQ(store->GetInt("Cash"), 7) << name;
    // The whole name, question mark and options included, has to be the name of a file on disk.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / name)) << name;
  }
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace outbreak
