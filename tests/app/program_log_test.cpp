/*
 * Checks that a ProgramLog shows engine lines on stderr from a chosen level up, keeps them in a
 * file whatever that level, and reports a file it cannot write without ending the run. Each log
 * lives in an inner scope while stderr is captured, so the capture and the file are read after the
 * log is gone. The string stream given to the constructor is apart from stderr and gets only the
 * complaint about the file.
 */
#include "app/program/program_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/log.h"
#include "tests/platform/store/temp_dir.h"

namespace outbreak {
namespace {

// A file that cannot be opened reads as empty text, not as an error.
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
    // Nothing here creates the folders state and outbreak, so the log has to make them before it
    // can open the file.
    ProgramLog log(LogLevel::Info, file, err);
    log.Info("outbreak 0.1.0: profile memory");
    Log::Write("audio: play \"Shot\" on /Player");
  }
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(shown, "outbreak 0.1.0: profile memory\naudio: play \"Shot\" on /Player\n");
  const std::string kept = FileText(file);
  // The search starts at the bracket that closes the time, because the time itself differs from
  // run to run.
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
    // The line below counts as info, so Warn keeps it off stderr while the file still takes it.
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

}  // namespace
}  // namespace outbreak
