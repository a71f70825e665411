/*
 * Feeds script text to the runner against a live game session and checks the status, the messages
 * and the state left in the engine and profile. A script is checked whole before its first line
 * runs, and mistakes found there give kScriptError, as does running past the frame budget. An
 * expectation that does not hold while running gives kScriptFailed. Messages start with the
 * script's name and the line at fault.
 */
#include "app/headless/script_runner.h"

#include <sstream>

#include "platform/engine/reflect.h"
#include "platform/store/profile_store.h"
#include "platform/session/game_session.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

// A target for scripts with one field and one call. Hit adds up its amounts, so hits shows which
// calls ran. The names given in Describe are the ones scripts use after the dot.
class RunnerProbe : public Component {
 public:
  int hits = 0;
  void Hit(int amount) { hits += amount; }
  static void Describe(Reflect<RunnerProbe>& r) {
    r.field("hits", &RunnerProbe::hits);
    r.call("Hit", &RunnerProbe::Hit);
  }
};
OUTBREAK_COMPONENT(RunnerProbe)

namespace {

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The session comes first because the references below are taken from it, and the probe is
  // created in its engine. The object's name makes its path /Probe.
  GameSession game;
  Launch& launch = game.launch();
  Engine& engine = game.engine();
  RunnerProbe& probe = engine.CreateObject("Probe").AddComponent<RunnerProbe>();

  // The script is passed as text, and the path serves as the name that messages begin with.
  int Run(const std::string& script, ScriptSettings settings = {}) {
    out.str("");
    err.str("");
    return RunScript(script, "dir/probe.scn", game, settings, out, err);
  }

  std::ostringstream out, err;
};

struct BadScript {
  const char* script;
  int exitCode;
  const char* message;  // the start of what the runner prints
};

TEST_F(ScriptRunnerTest, ReportsTheLineAndTheReasonOfEveryKindOfBadScript) {
  const std::vector<BadScript> cases = {
      {"frames 1\nteleport Probe", kScriptError,
       "dir/probe.scn:2: unknown command \"teleport\": neither the driver nor any module of this "
       "build provides it"},
      {"frames 1 2", kScriptError, "dir/probe.scn:1: wrong number of tokens: frames N"},
      {"expect Missing.hits 1", kScriptError, "dir/probe.scn:1: unknown class \"Missing\""},
      {"expect RunnerProbe.misses 1", kScriptError,
       "dir/probe.scn:1: RunnerProbe has no field \"misses\""},
      {"call RunnerProbe.Miss", kScriptError, "dir/probe.scn:1: RunnerProbe has no call \"Miss\""},
      {"call RunnerProbe.Hit", kScriptError, "dir/probe.scn:1: RunnerProbe.Hit takes an argument"},
      {"call RunnerProbe.Hit lots", kScriptError, "dir/probe.scn:1: expected an int, a float"},
      {"frames 1e3", kScriptError, "dir/probe.scn:1: expected a number of frames, found \"1e3\""},
      {"set RunnerProbe.hits 4294967296", kScriptError,
       "dir/probe.scn:1: expected a whole number that fits an int"},
      {"\n\nprint \"open", kScriptError, "dir/probe.scn:3: unterminated quote"},
      {"call RunnerProbe.Hit 3\nexpect RunnerProbe.hits 5", kScriptFailed,
       "dir/probe.scn:2: expected RunnerProbe.hits = 5 but was 3"},
      {"expect profile Cash 10", kScriptFailed,
       "dir/probe.scn:1: expected profile Cash = 10 but was never written"},
      {"expect RunnerProbe[/Gone].hits 0", kScriptFailed,
       "dir/probe.scn:1: expected RunnerProbe[/Gone].hits = 0 but was none (there is no object at "
       "/Gone)"},
      {"click RunnerProbe", kScriptError, "dir/probe.scn:1: RunnerProbe is not a button"},
      {"until RunnerProbe.hits 1 max 0.5", kScriptFailed,
       "dir/probe.scn:1: after 0.5 seconds, expected RunnerProbe.hits = 1 but was 0"},
      // Names are shown as the script wrote them, but nothing that would not show as itself.
      {"expect RunnerProbe[/Go\x1b[2Jne].hits 0", kScriptFailed,
       "dir/probe.scn:1: expected RunnerProbe[/Go\\x1B[2Jne].hits = 0 but was none (there is no "
       "object at /Go\\x1B[2Jne)"},
      {"call Mis\xFFsing.Hit 1", kScriptError, "dir/probe.scn:1: unknown class \"Mis\\xFFsing\""},
  };
  for (const BadScript& c : cases) {
    SCOPED_TRACE(c.script);
    // The cases share one game, and "call RunnerProbe.Hit 3" would leave a 3 behind for the later
    // case that expects to read 0.
    probe.hits = 0;
    EXPECT_EQ(Run(c.script), c.exitCode);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // asks whether the output begins with the message.
    EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
  }
}

TEST_F(ScriptRunnerTest, CutsAMessageThatQuotesAnOversizedName) {
  EXPECT_EQ(Run("call " + std::string(100000, 'A') + ".Hit 1"), kScriptError);
  EXPECT_LT(err.str().size(), 1100u);
  // The cut name is followed by a count of what was left out, which starts with 99 because nearly
  // all of the 100000 letters go.
  EXPECT_NE(err.str().find("AAA... (99"), std::string::npos) << err.str();
}

TEST_F(ScriptRunnerTest, ChecksEveryLineBeforeTheFirstOneRuns) {
  // The first two lines are valid and would store Cash and run a frame, so an untouched profile
  // and frame count show that the bad third line stopped them.
  EXPECT_EQ(Run("profile.int Cash 5\nframes 1\nfly away"), kScriptError);
  EXPECT_FALSE(launch.store().HasInt("Cash"));
  EXPECT_EQ(engine.time().frame, 0);
}

TEST_F(ScriptRunnerTest, PassesWhenEveryExpectationHolds) {
  EXPECT_EQ(Run("call RunnerProbe.Hit 2\n"
                "call RunnerProbe[/Probe].Hit 3\n"
                "expect RunnerProbe.hits 5\n"
                "profile.str Name \"Ann\"\n"
                "expect profile Name \"Ann\"\n"
                "print RunnerProbe.hits\n"
                "seconds 1\n"),
            kScriptPassed)
      << err.str();
  EXPECT_EQ(out.str(), "RunnerProbe.hits = 5\n");
  // One second is 60 frames, and the other commands in the script take none.
  EXPECT_EQ(engine.time().frame, 60);
}

TEST_F(ScriptRunnerTest, StopsAScriptThatRunsPastItsFrameBudget) {
  ScriptSettings settings;
  settings.maxFrames = 100;
  EXPECT_EQ(Run("frames 60\nuntil RunnerProbe.hits 1 max 1000000", settings), kScriptError);
  EXPECT_EQ(err.str().rfind("dir/probe.scn:2: the script runs more than 100 frames", 0), 0u)
      << err.str();
  EXPECT_EQ(engine.time().frame, 100);
  // The budget starts afresh with a new run, so 101 is refused on its own account and not because
  // of the 100 frames already played.
  EXPECT_EQ(Run("frames 101", settings), kScriptError);
  EXPECT_EQ(engine.time().frame, 100) << "a count past the budget runs no frame at all";
}

}  // namespace
}  // namespace outbreak
