/*
 * Exercises SqliteStore against real database files in a temporary folder. Tests write through one
 * store, close it by destroying it, then look at the file again through a second store or the
 * plain sqlite3 API, so they see what reached the disk and not what an open store remembers. The
 * fixture hands each store a callback that collects its report lines, so a test can check that a
 * failure is reported and that ordinary work stays silent.
 */
#include "platform/store/sqlite_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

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
  // A failed opening is recorded as a test failure but does not stop the test, so callers that go
  // on to use the store check it for null. The callback captures the fixture, so the store must
  // not outlive the test.
  std::unique_ptr<SqliteStore> Open() {
    SqliteStore::Opening opening =
        SqliteStore::Open(path_, [this](const std::string& line) { reports_.push_back(line); });
    EXPECT_EQ(opening.failure, SqliteStore::Failure::None) << opening.reason;
    return std::move(opening.store);
  }

  TempDir dir_;
  // Built from dir_, so it has to stay declared after it.
  std::filesystem::path path_ = dir_ / "profile.db";
  // Shared by the stores a test opens, so counts run on across a reopening.
  std::vector<std::string> reports_;
};

TEST_F(SqliteStoreTest, ReopeningGivesBackTheLastWriteOfEveryKey) {
  // The quote would end an SQL text literal if the key were pasted into a statement.
  const std::string trickyKey = "x'); DROP TABLE entries; --";
  {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("Cash", 100);
    store->SetString("Gone", "erased below");
    // Wipes both entries above: "Gone" must be missing after the reopening, and Cash must read
    // 250.
    store->DeleteAll();
    store->SetInt("Cash", 250);
    store->SetInt("Gold", std::numeric_limits<int32_t>::min());
    store->SetInt("IsTutorial ", 5);
    store->SetString("PlayerName", "Zoë");
    store->SetString("spin", "was text");
    // A number written over text under the same key must leave one entry, the number.
    store->SetInt("spin", 2);
    store->SetString(trickyKey, "kept as a plain key");
    store->SetString("", "empty key");
  }
  // The block above destroyed the first store, so these entries can only come from the file.
  auto reopened = Open();
  ASSERT_NE(reopened, nullptr);
  // Listed in byte order, because the loop compares by position: the empty key first, capitals
  // before "spin", the tricky key last.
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
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].key, expected[i].key);
    EXPECT_EQ(entries[i].value, expected[i].value) << expected[i].key;
  }
  EXPECT_THAT(reports_, ::testing::IsEmpty());
}

TEST_F(SqliteStoreTest, TheFileIsKeptInWalMode) {
  // Creating and closing the store is enough: SQLite records WAL mode in the file itself, so a
  // separate connection sees it.
  Open().reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // The text belongs to the statement, so it is compared before the statement is finalized.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// Another program holding the write lock makes commits fail; the game keeps the value for the
// session and the player hears of it once, not on every frame.
TEST_F(SqliteStoreTest, AFailedCommitIsReportedOnceAndTheValueStaysReadable) {
  auto store = Open();
  ASSERT_NE(store, nullptr);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once. A plain BEGIN would wait for its first write, and the commits
  // below would go through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->SetInt("Cash", 40);
  store->SetInt("Cash", 50);
  EXPECT_EQ(store->GetInt("Cash"), 50);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], HasSubstr("\"Cash\""));
  EXPECT_THAT(reports_[0], HasSubstr("\"" + path_.string() + "\""));

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store->SetInt("Cash", 60);
  store.reset();
  // A fresh store reads 60 from the file, so the earlier failures did not stop later commits.
  EXPECT_EQ(Open()->GetInt("Cash"), 60);
  EXPECT_EQ(reports_.size(), 1u);
}

// Names that SQLite would otherwise take as a memory database or a URI with options.
TEST(SqliteStorePaths, AnyNameIsAPlainFile) {
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  // The names below are relative, so the files land in the temporary folder.
  std::filesystem::current_path(dir.path());
  for (const char* name : {":memory:", "file:profile.db?mode=memory", "file:x.db?vfs=unix-none"}) {
    auto store = SqliteStore::Open(name, {}).store;
    ASSERT_NE(store, nullptr) << name;
    store->SetInt("Cash", 7);
    // The new store opens before the assignment destroys the old one. A memory database would
    // start empty and read 0 below, not 7.
    store = SqliteStore::Open(name, {}).store;
    ASSERT_NE(store, nullptr) << name;
    EXPECT_EQ(store->GetInt("Cash"), 7) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / name)) << name;
  }
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace outbreak
