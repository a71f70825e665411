/*
 * Runs the profile command line inside the test process against a database in a fresh temporary
 * folder, then checks the returned status, the printed text and what is left on disk. Status 0
 * means done, 1 that the profile is missing, unusable or lacks the key, and 2 that the command
 * itself makes no sense. Commands in one test share the file, so a later one sees what an earlier
 * one stored.
 */
#include "app/tools/profile_tool.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

using store_testing::ReadBytes;
using store_testing::TempDir;
using store_testing::WriteBytes;

class ProfileToolTest : public ::testing::Test {
 protected:
  // Both streams are emptied first, so an expectation sees the text of the latest command alone.
  int Run(std::vector<std::string> command) {
    out.str("");
    err.str("");
    return RunProfileTool(file, command, out, err);
  }

  TempDir dir;
  // Initialised from dir, so it has to stay declared after it. Nothing here creates "saves", which
  // lets a test tell whether a command did.
  std::filesystem::path file = dir / "saves" / "profile.db";
  std::ostringstream out, err;
};

TEST_F(ProfileToolTest, WritesReadsDumpsAndResetsAProfile) {
  EXPECT_EQ(Run({"set", "Cash", "-250"}), 0) << err.str();
  EXPECT_EQ(Run({"set-string", "PlayerName", "Ann \"Ace\"\n"}), 0) << err.str();
  EXPECT_EQ(Run({"get", "Cash"}), 0);
  EXPECT_EQ(out.str(), "-250\n");
  EXPECT_EQ(Run({"dump"}), 0);
  EXPECT_EQ(out.str(), "Cash = -250\nPlayerName = \"Ann \\\"Ace\\\"\\x0A\"\n");
  EXPECT_EQ(Run({"get", "Gold"}), 1);
  EXPECT_EQ(err.str(), "Gold is not in the profile\n");
  EXPECT_EQ(Run({"reset"}), 0);
  EXPECT_EQ(Run({"dump"}), 0);
  EXPECT_EQ(out.str(), "");
}

TEST_F(ProfileToolTest, RefusesCommandsThatMeanNothing) {
  // 2147483648 is one more than a 32-bit int holds, and has to be refused rather than wrapped to a
  // negative amount.
  for (const std::vector<std::string>& command :
       std::vector<std::vector<std::string>>{{"set", "Cash", "2147483648"},
                                             {"set", "Cash", "ten"},
                                             {"get"},
                                             {"dump", "extra"},
                                             {"erase"}}) {
    SCOPED_TRACE(command[0]);
    EXPECT_EQ(Run(command), 2);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ProfileToolTest, ReadingAMissingProfileCreatesNothing) {
  EXPECT_EQ(Run({"dump"}), 1);
  EXPECT_NE(err.str().find("there is no profile at"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

// A key is shown as stored, but what would not show as itself on a terminal is escaped.
TEST_F(ProfileToolTest, DumpEscapesKeysThatHoldControlBytes) {
  EXPECT_EQ(Run({"set", "Cash\x1b[2J", "5"}), 0) << err.str();
  EXPECT_EQ(Run({"dump"}), 0);
  EXPECT_EQ(out.str(), "Cash\\x1B[2J = 5\n");
  EXPECT_EQ(Run({"get", "Gold\x07"}), 1);
  EXPECT_EQ(err.str(), "Gold\\x07 is not in the profile\n");
}

TEST_F(ProfileToolTest, ReadingAnEmptyFileLeavesItEmpty) {
  std::filesystem::create_directories(file.parent_path());
  WriteBytes(file, "");
  EXPECT_EQ(Run({"dump"}), 0) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Run({"get", "Cash"}), 1);
  EXPECT_EQ(ReadBytes(file), "");
  // The one entry is the profile itself: reading leaves no lock or journal beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ProfileToolTest, LeavesADamagedProfileExactlyAsItWas) {
  std::filesystem::create_directories(file.parent_path());
  const std::string junk = "this is not a database, but it is the player's file";
  WriteBytes(file, junk);
  for (const std::vector<std::string>& command :
       std::vector<std::vector<std::string>>{{"dump"}, {"set", "Cash", "1"}, {"reset"}}) {
    SCOPED_TRACE(command[0]);
    EXPECT_EQ(Run(command), 1);
    EXPECT_NE(err.str().find("cannot use the profile"), std::string::npos) << err.str();
  }
  EXPECT_EQ(ReadBytes(file), junk);
  size_t files = 0;
  // The comparison adds 1 for a name other than the lock's, so the untouched profile alone gives
  // 1.
  for (auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    files += entry.path().filename() != "profile.db.lock";
  EXPECT_EQ(files, 1u) << "nothing set aside, nothing created beside it but the writer's lock";
}

}  // namespace
}  // namespace outbreak
