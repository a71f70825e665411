// Profiles that may only be read: the profile tool's dump and get, and a profile in a folder
// the player cannot write to.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/profile_file.h"
#include "platform/store/sqlite_store.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

namespace fs = std::filesystem;
using store_testing::ReadBytes;
using store_testing::TempDir;
using store_testing::WriteBytes;
using Access = SqliteStore::Access;

// Collects bare names, without descending into subfolders. A set makes two listings comparable,
// since directory iteration has no fixed order.
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A failed ASSERT here leaves only this helper, not the test that called it. Closing the last
// connection to a WAL database folds the log into the main file and removes the log and its index,
// so the caller is left with one file whose header still says WAL.
void RunSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The store is destroyed on return, which closes the file, so later opens find exactly these two
// entries, Cash and PlayerName.
void Profile(const fs::path& path) {
  auto store = SqliteStore::Open(path, {}).store;
  ASSERT_NE(store, nullptr);
  store->SetInt("Cash", 250);
  store->SetString("PlayerName", "Ann");
}

// One way a file can look before it is opened to read. `entries` is compared only when `opens` is
// true; refused files carry 0 there as a filler.
struct Found {
  const char* what;
  void (*make)(const fs::path&);
  bool opens;
  size_t entries;
};

// Reading a file leaves the folder and the file exactly as they were: no profile made of an
// empty file, no write-ahead log or index beside a file that is refused.
TEST(ReadOnlyProfile, OpeningToReadCreatesAndChangesNothing) {
  const Found cases[] = {
      {"a profile", Profile, true, 2},
      {"an empty file", [](const fs::path& p) { WriteBytes(p, ""); }, true, 0},
      {"not a database", [](const fs::path& p) { WriteBytes(p, "not a database at all"); }, false, 0},
      {"another program's database in WAL mode",
       [](const fs::path& p) {
         // The journal mode is stored in the file itself, so a later reader that started querying
         // this database would normally create a log and an index beside it. That makes it the
         // case most likely to leave traces in the folder.
         RunSql(p, "PRAGMA journal_mode = WAL; CREATE TABLE scores (player TEXT); "
                   "INSERT INTO scores VALUES ('a');");
       },
       false, 0},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "profile.db";
    c.make(file);
    // Both snapshots are taken after the file is made and before it is opened, so any difference
    // found later comes from the store.
    const std::set<std::string> before = Listing(dir.path());
    const std::string bytes = ReadBytes(file);
    {
      // The inner block ends the store's life before the folder is compared, so whatever closing
      // does is covered as well as opening and writing.
      SqliteStore::Opening opening = SqliteStore::Open(file, {}, Access::ReadOnly);
      ASSERT_EQ(opening.store != nullptr, c.opens) << opening.reason;
      if (opening.store) {
        EXPECT_EQ(opening.store->Entries().size(), c.entries);
        opening.store->SetInt("Cash", 1);  // kept for the session only
        EXPECT_EQ(opening.store->GetInt("Cash"), 1);
      }
    }
    EXPECT_EQ(Listing(dir.path()), before);
    EXPECT_EQ(ReadBytes(file), bytes);
  }
  TempDir dir;
  EXPECT_FALSE(SqliteStore::Open(dir / "none.db", {}, Access::ReadOnly).store);
  EXPECT_TRUE(Listing(dir.path()).empty()) << "no file made where there was none";
}

// A profile still being written by the game has commits only in its log: they are read too.
TEST(ReadOnlyProfile, ReadsCommitsStillInTheLog) {
  TempDir dir;
  const fs::path file = dir / "profile.db";
  auto game = SqliteStore::Open(file, {}).store;
  ASSERT_NE(game, nullptr);
  // SetInt returns before the commit is made, so the loop below waits for the commit count to
  // reach 1; a reader opened earlier could miss the value. `game` stays open throughout, because
  // closing it could move the commit out of the log and leave nothing to test.
  game->SetInt("Cash", 40);
  while (game->progress().committed < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto reader = SqliteStore::Open(file, {}, Access::ReadOnly).store;
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->GetInt("Cash"), 40);
}

// A folder nobody may write to, root included (root needs the file system's immutable flag).
class LockedFolder {
 public:
  // Read and execute still allow the folder to be entered and its files opened, but no file to be
  // created. The permissions must change first: an immutable folder refuses a change of mode.
  explicit LockedFolder(const fs::path& folder) : folder_(folder) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    SetImmutable(true);
  }
  // Undoes the constructor in reverse order, for the same reason: the flag has to go before the
  // permissions can be restored.
  ~LockedFolder() {
    SetImmutable(false);
    fs::permissions(folder_, fs::perms::owner_all);
  }
  // Tries the real thing instead of trusting the two calls above, since either may have no effect,
  // for example for root on a file system without the flag. A probe that does get created is
  // removed again.
  bool locked() const {
    const fs::path probe = folder_ / "probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  // Reads the current flags and changes one bit, so the folder's other flags survive. Failures are
  // passed over in silence; locked() is what shows whether the folder ended up locked.
  void SetImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      (void)::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  fs::path folder_;
};

TEST(ReadOnlyProfile, AProfileInAFolderThatCannotBeWrittenShowsTheProgressAndSaysSoOnce) {
  TempDir dir;
  const fs::path file = dir / "profile.db";
  Profile(file);
  std::vector<std::string> reports;
  {
    // Declared after `dir` and inside its own block, so the folder is writable again before the
    // file is reopened below and before `dir` is destroyed. The skip on the next line also runs
    // the destructor.
    LockedFolder lock(dir.path());
    if (!lock.locked()) GTEST_SKIP() << "this machine lets the test write into any folder";
    auto store = OpenProfile(file, [&](const std::string& line) { reports.push_back(line); });
    EXPECT_EQ(store->GetInt("Cash"), 250);
    EXPECT_EQ(store->GetString("PlayerName"), "Ann");
    store->SetInt("Cash", 300);
    store->SetInt("Gold", 2);
    EXPECT_EQ(store->GetInt("Cash"), 300) << "the session goes on with its changes";
  }
  // Two values were set in the session, yet one report is expected: the warning is per profile,
  // not per write.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], ::testing::HasSubstr("can only be read"));
  EXPECT_THAT(reports[0], ::testing::HasSubstr("changes made in this session will not be kept"));
  EXPECT_EQ(SqliteStore::Open(file, {}).store->GetInt("Cash"), 250) << "the file is untouched";
}

}  // namespace
}  // namespace outbreak
