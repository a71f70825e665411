/*
 * Checks where log lines end up: on stderr from a chosen level, in a file under the state folder,
 * and in the engine's own list of lines. A ProgramLog picks up what Log::Write is given for as
 * long as it lives, so the tests hold it in an inner scope and look at the results after it
 * closes. Its own complaints about the file go to the separate err stream, which keeps them apart
 * from the captured stderr. The last test drives the rotating file sink directly, with limits
 * small enough to reach.
 */
#include "app/program/program_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <spdlog/logger.h>

#include "app/program/state_log_sink.h"
#include "platform/engine/log.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// for its line.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ProgramLogTest, EngineLinesGoToStderrFromTheLevelAndToTheFileWithTimeAndLevel) {
  store_testing::TempDir dir;
  const std::filesystem::path file = dir / "state" / "outbreak" / "outbreak.log";
  std::ostringstream err;
  testing::internal::CaptureStderr();
  {
    ProgramLog log(LogLevel::Info, file, err);
    log.Info("outbreak 0.1.0: profile memory");
    Log::Write("audio: play \"Shot\" on /Player");
  }
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(shown, "outbreak 0.1.0: profile memory\naudio: play \"Shot\" on /Player\n");
  const std::string kept = FileText(file);
  // The search starts at the bracket that closes the time, as the time itself differs from run to
  // run.
  EXPECT_NE(kept.find("] [info] audio: play \"Shot\" on /Player\n"), std::string::npos) << kept;
  // The engine still keeps its own plain line, and nothing reaches the log once it is gone.
  EXPECT_EQ(Log::Lines().back(), "audio: play \"Shot\" on /Player");
  Log::Write("after the program's log");
  EXPECT_EQ(FileText(file).find("after"), std::string::npos);
}

TEST(ProgramLogTest, AQuietTerminalStillKeepsTheFileAndAnUnwritableFileIsTold) {
  store_testing::TempDir dir;
  std::ostringstream err;
  testing::internal::CaptureStderr();
  {
    // Engine lines are logged as info, below Warn, so this one is kept from the terminal but still
    // has to reach the file.
    ProgramLog log(LogLevel::Warn, dir / "outbreak.log", err);
    Log::Write("ads: video network initialised");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(FileText(dir / "outbreak.log").find("ads: video network initialised"),
            std::string::npos);

  // A folder where the file should be: the run goes on with stderr alone.
  std::filesystem::create_directories(dir / "taken" / "outbreak.log");
  testing::internal::CaptureStderr();
  {
    ProgramLog log(LogLevel::Info, dir / "taken" / "outbreak.log", err);
    Log::Write("still shown");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "still shown\n");
  EXPECT_NE(
      err.str().find("cannot write the log file " + (dir / "taken" / "outbreak.log").string()),
      std::string::npos)
      << err.str();
}

// A link at the log file's place, or at its folder's, is not followed: whatever it points at stays
// as it was, and the run goes on with stderr, which shows what a terminal would act on escaped.
TEST(ProgramLogTest, LinksAreNotFollowedAndControlCharactersAreEscaped) {
  store_testing::TempDir dir;
  store_testing::WriteBytes(dir / "precious", "keep");
  std::filesystem::create_directories(dir / "state" / "outbreak");
  // The first link stands in for the log file itself, the second for the folder that would hold
  // it.
  std::filesystem::create_symlink(dir / "precious", dir / "state" / "outbreak" / "outbreak.log");
  std::filesystem::create_directories(dir / "other");
  std::filesystem::create_symlink(dir / "other", dir / "state" / "linked");
  for (const std::filesystem::path& file :
       {dir / "state" / "outbreak" / "outbreak.log", dir / "state" / "linked" / "outbreak.log"}) {
    SCOPED_TRACE(file.string());
    std::ostringstream err;
    testing::internal::CaptureStderr();
    {
      ProgramLog log(LogLevel::Info, file, err);
      // The text would set a terminal's title and clear its screen if it were printed raw.
      Log::Write("web: refused \"\x1b]0;owned\x07\x1b[2J\"");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "web: refused \"\\x1B]0;owned\\x07\\x1B[2J\"\n");
    EXPECT_NE(err.str().find("it is a link, which is not followed"), std::string::npos) << err.str();
  }
  EXPECT_EQ(store_testing::ReadBytes(dir / "precious"), "keep");
  EXPECT_TRUE(std::filesystem::is_empty(dir / "other"));
}

TEST(ProgramLogTest, TheFileRotatesInsideItsFolder) {
  store_testing::TempDir dir;
  auto sink = std::make_shared<StateLogSink>(dir / "outbreak.log", 100, 2);
  // The bare message, without time or level, keeps the line length known for the sizes above.
  sink->set_pattern("%v");
  spdlog::logger logger("rotation", sink);
  for (int i = 0; i < 20; ++i) logger.info("line {} of the log, some forty bytes", i);
  EXPECT_NE(FileText(dir / "outbreak.log").find("line 19 "), std::string::npos);
  EXPECT_NE(FileText(dir / "outbreak.1.log").find("line 17 "), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "outbreak.2.log"));
  EXPECT_FALSE(std::filesystem::exists(dir / "outbreak.3.log"));
}

}  // namespace
}  // namespace outbreak
