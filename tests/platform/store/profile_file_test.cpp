/*
 * Covers where the profile lives and what OpenProfile returns when the path is new or cannot be
 * used. The opening tests collect reports through a shared fixture and tell a saved profile from a
 * temporary one by the store's type and the report's text. The location tests change environment
 * variables for the length of a test and compare the resulting path.
 */
#include "platform/store/profile_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/memory_store.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

namespace fs = std::filesystem;
using store_testing::TempDir;
using store_testing::WriteBytes;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class OpenProfileTest : public ::testing::Test {
 protected:
  std::unique_ptr<ProfileStore> Open(const fs::path& path) {
    return OpenProfile(path, [this](const std::string& line) { reports_.push_back(line); });
  }

  TempDir dir_;
  std::vector<std::string> reports_;
};

TEST_F(OpenProfileTest, MissingFoldersAreCreatedAndTheProfilePersists) {
  const fs::path path = dir_ / "data/outbreak/profile.db";
  // The store is a temporary, destroyed at the end of the statement, so the next Open reads what
  // reached the file.
  Open(path)->SetInt("Cash", 100);
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(Open(path)->GetInt("Cash"), 100);
  EXPECT_THAT(reports_, IsEmpty());
}

struct UnusablePath {
  const char* name;
  const char* blocker;  // made a folder or a file before the open
  bool blockerIsFolder;
  const char* profile;
};

void PrintTo(const UnusablePath& c, std::ostream* out) {
  *out << c.name;
}

// OpenProfileTest is already a test class, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UnusableProfileTest : public OpenProfileTest,
                            public ::testing::WithParamInterface<UnusablePath> {};

// The game still runs, the player is told, and whatever sits at the path is left alone.
TEST_P(UnusableProfileTest, FallsBackToAMemoryProfileAndSaysSo) {
  const UnusablePath& c = GetParam();
  const fs::path blocker = dir_ / c.blocker;
  if (c.blockerIsFolder) {
    // Something inside the folder, so that emptying or replacing it would be noticed.
    fs::create_directories(blocker / "keep");
  } else {
    WriteBytes(blocker, "someone's notes");
  }
  const fs::path path = dir_ / c.profile;

  auto store = Open(path);
  ASSERT_NE(store, nullptr);
  EXPECT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
  store->SetInt("Cash", 5);
  EXPECT_EQ(store->GetInt("Cash"), 5);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0], AllOf(HasSubstr("\"" + path.string() + "\""), HasSubstr("temporary"),
                                 HasSubstr("nothing will be saved")));

  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(dir_.path())) left.push_back(entry.path());
  // The blocker must be the one thing left: nothing set aside, no new file and no new folder.
  EXPECT_EQ(left, std::vector<fs::path>{blocker});
  if (c.blockerIsFolder) {
    EXPECT_TRUE(fs::is_directory(blocker / "keep"));
  } else {
    EXPECT_EQ(store_testing::ReadBytes(blocker), "someone's notes");
  }
}

// In the first case a folder sits at the profile's own path; in the second a file has the name of
// the folder that would have to be created.
INSTANTIATE_TEST_SUITE_P(
    Paths, UnusableProfileTest,
    ::testing::Values(UnusablePath{"PathIsAFolder", "profile.db", true, "profile.db"},
                      UnusablePath{"ParentIsAFile", "outbreak", false, "outbreak/profile.db"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied, since the text behind the pointer may not survive the setenv that follows.
    if (const char* old = getenv(name)) old_ = old;
    // Null removes the variable, while "" sets it to an empty text; the location cases need both.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Kept as a pointer, so the name must outlive this object, as the literals used here do.
  const char* name_;
  // Empty when the variable did not exist, so that it is removed again instead of being set to "".
  std::optional<std::string> old_;
};

struct LocationCase {
  const char* name;
  const char* dataHome;
  const char* home;
  const char* expected;
};

void PrintTo(const LocationCase& c, std::ostream* out) {
  *out << c.name;
}

class DefaultProfilePathTest : public ::testing::TestWithParam<LocationCase> {};

// An absolute XDG_DATA_HOME wins. If it is unset, empty or relative, the folder is .local/share
// under HOME, and without HOME the path is a bare "profile.db" in the working directory.
TEST_P(DefaultProfilePathTest, FollowsTheUsersDataFolder) {
  const LocationCase& c = GetParam();
  ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
  ScopedEnv home("HOME", c.home);
  EXPECT_EQ(DefaultProfilePath(), fs::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultProfilePathTest,
    ::testing::Values(LocationCase{"DataHome", "/data/ana", "/home/ana",
                                   "/data/ana/outbreak/profile.db"},
                      LocationCase{"NoDataHome", nullptr, "/home/ana",
                                   "/home/ana/.local/share/outbreak/profile.db"},
                      LocationCase{"RelativeDataHomeIgnored", "data", "/home/ana",
                                   "/home/ana/.local/share/outbreak/profile.db"},
                      LocationCase{"EmptyDataHomeIgnored", "", "/home/ana",
                                   "/home/ana/.local/share/outbreak/profile.db"},
                      LocationCase{"NoHomeAtAll", nullptr, nullptr, "profile.db"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace outbreak
