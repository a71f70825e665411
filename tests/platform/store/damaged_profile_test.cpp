/*
 * These tests hand OpenProfile files that are not sound profiles and check what becomes of the
 * file, the player's store and the report. Each Damage writes its own kind of broken profile.db,
 * which must be moved aside unchanged while a fresh SqliteStore takes its place. A database of
 * another program must stay where it is, with a store of another type standing in. The last two
 * tests cover the SQLite companion files and the choice of a free name through SetAsideDamaged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/profile_file.h"
#include "platform/store/set_aside.h"
#include "platform/store/sqlite_store.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

namespace fs = std::filesystem;
using store_testing::ReadBytes;
using store_testing::TempDir;
using store_testing::WriteBytes;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A profile big enough to span many pages, so damage can land inside it.
void WriteRealProfile(const fs::path& path) {
  // The notes alone hold 300 * 100 = 30,000 characters, more than seven pages of 4096 bytes. The
  // store is local, so it is gone before a caller cuts or overwrites the file.
  auto store = SqliteStore::Open(path, {}).store;
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 300; ++i) {
    store->SetInt("UnlockGun" + std::to_string(i), 3);
    store->SetString("Note" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
  }
}

// Creates the file if it is missing and runs all the statements in the text. The connection is
// closed before returning, so OpenProfile later meets a file nobody holds open.
void RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The bytes run 7, 138, 13 and so on, the same on each run. The multiplier is odd, so all 256
// values appear before the pattern repeats, and the start does not match SQLite's file header.
void Garbage(const fs::path& path) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  WriteBytes(path, bytes);
}

void Truncated(const fs::path& path) {
  WriteRealProfile(path);
  // The header and early pages survive. The extra 100 bytes make the cut fall inside a page: half
  // the file is a multiple of 256, which no page boundary can be once 100 is added.
  fs::resize_file(path, fs::file_size(path) / 2 + 100);
}

void CorruptedPage(const fs::path& path) {
  WriteRealProfile(path);
  std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  // Overwrites bytes 4096 to 8191 and keeps the length, so neither the header in the first page
  // nor the file size gives the damage away. The check above makes sure that range exists with
  // more data after it.
  bytes.replace(4096, 4096, 4096, '\xA5');
  WriteBytes(path, bytes);
}

void AnotherProgramsDatabase(const fs::path& path) {
  RunSql(path,
         "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
}

// Carries the same application_id as ValueOfNeitherKind, but its entries table has columns name
// and v in place of key and value. The tests expect this one to be set aside, unlike
// AnotherProgramsDatabase, which sets no application_id.
void OurMarkWithoutOurTable(const fs::path& path) {
  RunSql(path, "PRAGMA application_id = 1329745990; CREATE TABLE entries (name TEXT, v INTEGER);");
}

// The value column has no declared type, so SQLite stores 1.5 as a real, neither integer nor text.
// The sound Cash row beside it does not spare the file: it is set aside whole.
void ValueOfNeitherKind(const fs::path& path) {
  RunSql(path,
         "PRAGMA application_id = 1329745990;"
         "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
         "INSERT INTO entries VALUES ('Cash', 250), ('Gold', 1.5);");
}

struct Damage {
  const char* name;
  void (*make)(const fs::path&);
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise it
// would show the raw bytes of two pointers.
void PrintTo(const Damage& c, std::ostream* out) {
  *out << c.name;
}

class DamagedProfileTest : public ::testing::TestWithParam<Damage> {
 protected:
  // Reports from every call gather in reports_, so a test can open twice and see from the count
  // whether the second opening complained.
  std::unique_ptr<ProfileStore> Open() {
    return OpenProfile(path_, [this](const std::string& line) { reports_.push_back(line); });
  }

  // The set-aside profile files, leaving out the SQLite companions that travel with them.
  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("profile.db.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  // dir_ must be declared before path_, whose initializer uses it.
  TempDir dir_;
  fs::path path_ = dir_ / "profile.db";
  std::vector<std::string> reports_;
};

TEST_P(DamagedProfileTest, IsSetAsideIntactAndAFreshProfileStarts) {
  GetParam().make(path_);
  // Read before Open, because opening moves the file away from path_.
  const std::string original = ReadBytes(path_);
  ASSERT_FALSE(original.empty());

  auto store = Open();

  const std::vector<fs::path> aside = SetAsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // Compared as a whole: a failure should not print kilobytes of page bytes.
  EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the set-aside file differs from the original";
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], AllOf(HasSubstr("\"" + path_.string() + "\""),
                                 HasSubstr("\"" + aside[0].string() + "\""), HasSubstr("damaged")));

  // Rules out the fallback: a store of another type would also start empty, but would not keep
  // Cash.
  ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  EXPECT_THAT(store->Entries(), IsEmpty());
  store->SetInt("Cash", 100);
  // The first store must be gone before the second opens, so that the 100 can only have come from
  // the file.
  store.reset();
  EXPECT_EQ(Open()->GetInt("Cash"), 100);
  EXPECT_EQ(reports_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedProfileTest,
    ::testing::Values(Damage{"GarbageBytes", Garbage}, Damage{"TruncatedDatabase", Truncated},
                      Damage{"CorruptedPage", CorruptedPage},
                      Damage{"OurMarkWithoutOurTable", OurMarkWithoutOurTable},
                      Damage{"ValueOfNeitherKind", ValueOfNeitherKind}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound database of another program, named as the profile by mistake (--profile), is no
// damaged profile of ours: it is neither moved nor written, and the game plays on a memory profile.
TEST(ForeignProfile, AnotherProgramsDatabaseIsRefusedAndLeftWhereItIs) {
  TempDir dir;
  const fs::path path = dir / "profile.db";
  AnotherProgramsDatabase(path);
  const std::string original = ReadBytes(path);
  std::vector<std::string> reports;
  auto store = OpenProfile(path, [&](const std::string& line) { reports.push_back(line); });
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  store->SetInt("Cash", 5);
  // The store is destroyed before the bytes are compared, so a write made at closing would show
  // too.
  store.reset();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], AllOf(HasSubstr("\"" + path.string() + "\" is not a profile of this game"),
                                HasSubstr("left as it is"), HasSubstr("temporary profile")));
  EXPECT_TRUE(ReadBytes(path) == original);
  // A count of one also rules out a journal or log left beside the database, not just a set-aside
  // copy.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1u) << "nothing set aside or made beside it";
}

// A write-ahead log left beside a damaged file belongs to it; replayed into the fresh profile it
// would bring back pages of the old one.
TEST(DamagedProfileCompanions, TravelWithTheFileUnderTheSameNewName) {
  TempDir dir;
  const fs::path path = dir / "profile.db";
  Garbage(path);
  const std::string garbage = ReadBytes(path);
  WriteBytes(dir / "profile.db-wal", "old log");
  WriteBytes(dir / "profile.db-shm", "old index");

  std::vector<std::string> reports;
  auto store = OpenProfile(path, [&](const std::string& line) { reports.push_back(line); });

  ASSERT_EQ(reports.size(), 1u);
  const std::string prefix = "kept as \"";
  // The new name is cut out of the report itself: it starts after the nine characters of the
  // prefix and runs to the next quote, so the path must contain no quote.
  const size_t start = reports[0].find(prefix);
  ASSERT_NE(start, std::string::npos) << reports[0];
  const size_t end = reports[0].find('"', start + prefix.size());
  const std::string aside = reports[0].substr(start + prefix.size(), end - start - prefix.size());
  EXPECT_TRUE(ReadBytes(aside) == garbage) << "the set-aside file differs from the original";
  EXPECT_EQ(ReadBytes(aside + "-wal"), "old log");
  // The index is SQLite's own cache of the log and may have been rebuilt; it must still follow.
  EXPECT_TRUE(fs::exists(aside + "-shm"));
  ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  EXPECT_THAT(store->Entries(), IsEmpty());
}

TEST(SetAsideDamaged, NeverReplacesAnExistingFile) {
  TempDir dir;
  const fs::path file = dir / "profile.db";
  WriteBytes(file, "damaged");
  const std::time_t when = 1766500200;
  // The stamp is in local time, so the expected name is built here the same way and the test holds
  // in any time zone.
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + ".damaged-" + stamp;
  // The first name is taken outright, the second through one of its companions.
  WriteBytes(base, "earlier damage");
  WriteBytes(base + "-2-wal", "earlier log");

  std::string error;
  const fs::path aside = SetAsideDamaged(file, when, &error);

  // The name ending in -2 is itself free, but moving a log along with the file would have replaced
  // the one there, so -3 is the first name free with its companions.
  EXPECT_EQ(aside, fs::path(base + "-3")) << error;
  EXPECT_EQ(ReadBytes(aside), "damaged");
  EXPECT_EQ(ReadBytes(base), "earlier damage");
  EXPECT_EQ(ReadBytes(base + "-2-wal"), "earlier log");
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace outbreak
