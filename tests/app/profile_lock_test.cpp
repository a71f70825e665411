// One profile, one owner: a second game on it is refused before it can overwrite anything, the
// profile tool does not write under a running game, and a lock left by a killed game is no
// obstacle.
#include "platform/store/profile_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "app/program/headless_mode.h"
#include "app/tools/profile_tool.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

using store_testing::ReadBytes;
using store_testing::TempDir;
using store_testing::WriteBytes;

class ProfileLockTest : public ::testing::Test {
 protected:
  int Tool(std::vector<std::string> command) {
    err.str("");
    std::ostringstream out;
    return RunProfileTool(profile, command, out, err);
  }
  std::string Get(const std::string& key) {
    std::ostringstream out, ignored;
    RunProfileTool(profile, {"get", key}, out, ignored);
    return out.str();
  }

  TempDir dir;
  std::filesystem::path profile = dir / "profile.db";
  std::ostringstream err;
};

TEST_F(ProfileLockTest, ASecondGameIsRefusedAndTheToolWaitsForTheGame) {
  ASSERT_EQ(Tool({"set", "Cash", "100"}), 0) << err.str();
  const std::string owner = "(process " + std::to_string(getpid()) + ")";
  {
    ProfileLock game(profile);
    ASSERT_EQ(game.outcome(), ProfileLock::Outcome::Taken);

    WriteBytes(dir / "run.scn", "frames 1\n");
    HeadlessRun second;
    second.script = dir / "run.scn";
    second.assets = dir.path();
    second.profile = profile;
    std::ostringstream out;
    EXPECT_EQ(RunHeadless(second, out, err), 1);
    EXPECT_NE(err.str().find("The profile \"" + profile.string() +
                             "\" is in use by another Outbreak " + owner),
              std::string::npos)
        << err.str();

    EXPECT_EQ(Tool({"set", "Cash", "999999"}), 1);
    EXPECT_NE(err.str().find("in use by another Outbreak " + owner + ". Close the game first."),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Get("Cash"), "100\n") << "reading is fine while the game runs";
  }
  EXPECT_EQ(Tool({"set", "Cash", "250"}), 0) << err.str();
  EXPECT_EQ(Get("Cash"), "250\n");
}

// A game killed outright leaves its lock file behind with its process id in it.
TEST_F(ProfileLockTest, ALockFileLeftBehindIsTakenOver) {
  WriteBytes(dir / "profile.db.lock", "999999999\n");
  ProfileLock game(profile);
  EXPECT_EQ(game.outcome(), ProfileLock::Outcome::Taken);
  EXPECT_EQ(ReadBytes(dir / "profile.db.lock"), std::to_string(getpid()) + "\n");
}

// A link at the lock file's place is not followed to write over whatever it points at.
TEST_F(ProfileLockTest, ALinkAtTheLockFileIsNotFollowed) {
  WriteBytes(dir / "precious", "keep");
  std::filesystem::create_symlink(dir / "precious", dir / "profile.db.lock");
  ProfileLock game(profile);
  EXPECT_NE(game.outcome(), ProfileLock::Outcome::Taken);
  EXPECT_EQ(ReadBytes(dir / "precious"), "keep");
}

}  // namespace
}  // namespace outbreak
