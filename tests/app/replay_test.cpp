/*
 * Records headless script runs to a file, plays the file back, and checks that the world and
 * profile come out the same. Replay status 0 means the end matched, 1 that the run drifted from
 * the recording, and 2 that the file is no recording. Other tests edit a recording to see the
 * drift found, and crash a process to see that its bug report holds a readable recording. Files
 * live in a folder made for the running test and removed after it.
 */
#include "app/program/replay_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>

#include "app/program/bug_report.h"
#include "app/program/headless_mode.h"
#include "platform/input/key_bindings.h"
#include "platform/session/game_session.h"
#include "platform/session/recording.h"
#include "platform/session/session_recorder.h"
#include "tests/testing/theme_tints.h"

namespace outbreak {
namespace {

// A player in the menus: the shop opened by its button, then a category of it.
constexpr const char* kMenuSession = R"(profile.int CurrentLevelOfStoryOne 1
scene Menus
seconds 1.5
click /Canvas/MainMenuPanal/ShopButton
seconds 1.5
click /Canvas/ShopPanal/Categories/Category2
seconds 1
)";

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's files.
    folder = std::filesystem::temp_directory_path() /
             ("outbreak-replay-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "menu.scn") << kMenuSession;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Plays a script from the test's folder and writes the recording to file. It leaves the streams
  // as they are, while Replay clears them, so text checked after a replay comes from the replay.
  int Record(const std::filesystem::path& file, const std::string& script = "menu.scn") {
    HeadlessRun run{folder / script, OUTBREAK_SOURCE_ASSETS, std::nullopt, 7};
    run.firstScene = "Splash";
    run.record = file;
    run.tints = &ThemeTints();
    return RunHeadless(run, out, err);
  }
  int Replay(const std::filesystem::path& file) {
    out.str("");
    err.str("");
    return RunReplay({file, OUTBREAK_SOURCE_ASSETS, {}, &ThemeTints()}, out, err);
  }

  std::filesystem::path folder;
  std::ostringstream out, err;
};

TEST_F(ReplayTest, AScriptedMenuSessionPlaysBackToTheSameWorld) {
  ASSERT_EQ(Record(folder / "menu.obrec"), 0) << err.str();
  EXPECT_EQ(Replay(folder / "menu.obrec"), 0) << err.str();
  EXPECT_NE(out.str().find("the world and the profile end as recorded"), std::string::npos) << out.str();
}

// The camera's turns are drags across the touch pad: the recording has the drag, and a replay
// that did the script's line again as well turned twice.
TEST_F(ReplayTest, AScriptedTurnOfTheCameraPlaysBackOnce) {
  std::ofstream(folder / "turn.scn") << "profile.int CurrentSelectedLevel 14\nscene StoryOne_Levels\n"
                                        "seconds 1\ninput CameraAngle 90\nseconds 1\n"
                                        "input CameraAngle 0\nseconds 2\n";
  ASSERT_EQ(Record(folder / "turn.obrec", "turn.scn"), 0) << err.str();
  // The status is check enough: a replay that turned the camera twice would end in another world
  // and return 1.
  EXPECT_EQ(Replay(folder / "turn.obrec"), 0) << err.str();
}

// A run on the player's own keys plays back on them: the recording keeps the changes it started
// with, and the keys pressed do what they did.
TEST_F(ReplayTest, ARunOnThePlayersOwnKeysPlaysBackOnThem) {
  KeyBindings shipped;
  std::string error;
  ASSERT_TRUE(shipped.Load(std::filesystem::path(OUTBREAK_SOURCE_ASSETS) / "config" / "keys.json", &error))
      << error;
  std::ofstream(folder / "keys.json") << R"({"keys": {"Pause": ["P"]}})";
  // The expect line makes the recorded run itself fail unless P opens the pause screen, so there
  // is a real effect for the replay to repeat.
  std::ofstream(folder / "pause.scn") << "profile.int CurrentSelectedLevel 2\nscene GamePlay\nseconds 1\n"
                                         "key P\nseconds 1\nexpect GameStateManager.gamePauseScreen active\n";
  HeadlessRun run{folder / "pause.scn", OUTBREAK_SOURCE_ASSETS, std::nullopt, 7};
  run.firstScene = "Splash";
  run.record = folder / "pause.obrec";
  run.tints = &ThemeTints();
  run.keys = &shipped;
  run.keysFile = folder / "keys.json";
  ASSERT_EQ(RunHeadless(run, out, err), 0) << out.str() << err.str();
  out.str("");
  err.str("");
  // The replay gets the shipped bindings but not keys.json, so the change to P has to come out of
  // the recording.
  EXPECT_EQ(RunReplay({folder / "pause.obrec", OUTBREAK_SOURCE_ASSETS, {}, &ThemeTints(), &shipped}, out, err), 0)
      << err.str();
  EXPECT_NE(out.str().find("the world and the profile end as recorded"), std::string::npos) << out.str();
}

TEST_F(ReplayTest, ATapMovedOffItsButtonIsFoundAtTheNextFingerprint) {
  ASSERT_EQ(Record(folder / "menu.obrec"), 0) << err.str();
  Recording recording;
  std::string error;
  ASSERT_TRUE(ReadRecording(folder / "menu.obrec", &recording, &error)) << error;
  // The shop button's tap lands on the top left corner instead.
  uint64_t tapped = 0;
  // Zero doubles as "not found yet": the search ends after the first later frame that holds input
  // other than typed text, and the assertion below rejects a recording without one.
  for (uint64_t f = 0; f < recording.frames.size() && !tapped; ++f)
    for (RecordedEntry& entry : recording.frames[f].before)
      if (entry.kind == RecordedEntry::Kind::Input && entry.event.kind != InputEvent::Kind::Text) {
        entry.event.point = {1, 1};
        tapped = f;
      }
  ASSERT_GT(tapped, 0u);
  for (RecordedEntry& entry : recording.frames[tapped].before) entry.event.point = {1, 1};
  ASSERT_TRUE(WriteRecording(folder / "moved.obrec", recording, &error)) << error;

  EXPECT_EQ(Replay(folder / "moved.obrec"), 1);
  // Fingerprints are expected every 60 frames, and the whole-number division picks the first one
  // after the tap. A tap before frame 91 gives (1 + 1) * 60 = 120, and one before frame 120 itself
  // gives 180.
  const uint64_t sample = (tapped / 60 + 1) * 60;
  EXPECT_NE(err.str().find("first differs at frame " + std::to_string(sample) + " "),
            std::string::npos)
      << "tapped before frame " << tapped << ": " << err.str();
}

TEST_F(ReplayTest, AFileThatIsNoRecordingIsRefusedByName) {
  std::ofstream(folder / "not.obrec") << "SQLite format 3";
  EXPECT_EQ(Replay(folder / "not.obrec"), 2);
  EXPECT_NE(err.str().find((folder / "not.obrec").string() + ": not a recording"), std::string::npos)
      << err.str();
}

TEST_F(ReplayTest, ACrashLeavesABugReportBehind) {
  // Sends the report into the test's folder. It must be set before the child process below starts,
  // which inherits it.
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  GameSession game;
  SessionRecorder recorder(game, "test", 1, "");
  game.Frames(3);
  // The block runs in a child process, so neither the handler nor the signal touches the test
  // itself. The pattern is matched against the child's stderr, and the report it wrote stays on
  // disk for the checks below.
  EXPECT_DEATH(
      {
        ReportCrashesOf(&recorder);
        std::raise(SIGABRT);
      },
      "crashed; bug report written to ");
  unsetenv("XDG_STATE_HOME");
  const std::filesystem::path reports = folder / "outbreak" / "bug-reports";
  ASSERT_TRUE(std::filesystem::is_directory(reports));
  // The folder is new for this test, so its first entry is the report the child left.
  const auto report = std::filesystem::directory_iterator(reports)->path();
  Recording recording;
  std::string error;
  ASSERT_TRUE(ReadRecording(RecordingIn(report), &recording, &error)) << error;
  EXPECT_EQ(recording.frames.size(), 3u);
}

}  // namespace
}  // namespace outbreak
