/*
 * Hands argument lists to ParseCommandLine and reads back either the filled CommandLine or the
 * error text. A true return means the line holds a mode and its settings; a false one comes with a
 * reason in the error string. Requests for help or the version count as success, with their own
 * mode and the text to show. The file names are made up, and the tests compare only the paths that
 * come back.
 */
#include "app/program/command_line.h"

#include <gtest/gtest.h>

namespace outbreak {
namespace {

using Mode = CommandLine::Mode;

TEST(CommandLineTest, ReadsEveryMode) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({}, &line, &error));
  EXPECT_EQ(line.mode, Mode::Game);
  ASSERT_TRUE(ParseCommandLine({"--assets", "as", "--profile", "p.db"}, &line, &error)) << error;
  EXPECT_EQ(line.mode, Mode::Game);
  EXPECT_EQ(line.assets, std::filesystem::path("as"));
  ASSERT_TRUE(ParseCommandLine({"play", "--profile", "p.db"}, &line, &error)) << error;
  EXPECT_EQ(line.mode, Mode::Game);
  EXPECT_EQ(line.profile, std::filesystem::path("p.db"));

  // No subcommand is named here: --headless by itself selects the mode, and the other options
  // belong to it.
  ASSERT_TRUE(ParseCommandLine({"--headless", "--script", "a.scn", "--seed", "4294967295", "--dt",
                                "0.02", "--profile", "p.db", "--assets", "as", "--ads", "ads.json"},
                               &line, &error))
      << error;
  EXPECT_EQ(line.mode, Mode::Headless);
  EXPECT_EQ(line.script, "a.scn");
  // 4294967295 is the largest value 32 unsigned bits can hold. RefusesWhatMeansNothing tries the
  // next number up and expects an error, so the two tests together pin the upper limit.
  EXPECT_EQ(line.seed, 4294967295u);
  EXPECT_FLOAT_EQ(line.frameSeconds, 0.02f);
  EXPECT_EQ(line.profile, std::filesystem::path("p.db"));
  EXPECT_EQ(line.assets, std::filesystem::path("as"));
  EXPECT_EQ(line.ads, std::filesystem::path("ads.json"));
  // Without --log-level the setting stays empty, which a caller can tell apart from a level that
  // was chosen.
  EXPECT_FALSE(line.logLevel);

  ASSERT_TRUE(ParseCommandLine({"check", "--assets", "as"}, &line, &error)) << error;
  EXPECT_EQ(line.mode, Mode::Check);
  EXPECT_EQ(line.assets, std::filesystem::path("as"));

  ASSERT_TRUE(ParseCommandLine({"describe", "GameStateManager"}, &line, &error)) << error;
  EXPECT_EQ(line.mode, Mode::Describe);
  EXPECT_EQ(line.describeClass, "GameStateManager");
  ASSERT_TRUE(ParseCommandLine({"describe", "--schema"}, &line, &error)) << error;
  EXPECT_TRUE(line.describeSchema);

  // The bot's words reach it in one order whatever order they were given in.
  ASSERT_TRUE(ParseCommandLine({"--seed", "7", "bot", "--report", "r.csv", "--no-upgrade",
                                "--level", "3", "--assets", "as"},
                               &line, &error))
      << error;
  EXPECT_EQ(line.mode, Mode::Bot);
  // Given as seed, report, no-upgrade, level, the words come out as no-upgrade, level, seed,
  // report. The word bot itself is dropped, and --assets goes to its own field instead of being
  // passed on.
  EXPECT_EQ(line.botArguments, (std::vector<std::string>{"--no-upgrade", "--level", "3", "--seed",
                                                         "7", "--report", "r.csv"}));
  EXPECT_EQ(line.assets, std::filesystem::path("as"));
}

// Options come in any order, before or after the words they go with, and the program's own
// --log-level anywhere at all.
TEST(CommandLineTest, TakesOptionsInAnyOrder) {
  // The -5 must be read as a value although it starts with a dash. One form even puts --log-level
  // between Cash and -5, so the words of a command need not stand next to each other.
  const std::vector<std::vector<std::string>> profileForms = {
      {"profile", "--profile", "p.db", "set", "Cash", "-5"},
      {"profile", "set", "Cash", "-5", "--profile", "p.db"},
      {"profile", "set", "--profile", "p.db", "Cash", "-5"},
      {"--log-level", "debug", "profile", "set", "Cash", "-5", "--profile", "p.db"},
      {"profile", "set", "Cash", "--log-level", "debug", "-5", "--profile", "p.db"},
      {"--profile", "p.db", "profile", "set", "Cash", "-5"},
  };
  for (const auto& args : profileForms) {
    SCOPED_TRACE(testing::PrintToString(args));
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(args, &line, &error)) << error;
    EXPECT_EQ(line.mode, Mode::Profile);
    EXPECT_EQ(line.profile, std::filesystem::path("p.db"));
    // Each form must leave the same three words in the same order, with --profile, --log-level and
    // their values taken out.
    EXPECT_EQ(line.profileCommand, (std::vector<std::string>{"set", "Cash", "-5"}));
  }
  CommandLine line;
  std::string error;
  ASSERT_TRUE(
      ParseCommandLine({"--script", "a.scn", "--log-level", "trace", "--headless"}, &line, &error))
      << error;
  EXPECT_EQ(line.mode, Mode::Headless);
  EXPECT_EQ(line.logLevel, LogLevel::Trace);
  // A value that happens to be a subcommand's name is still the option's value.
  ASSERT_TRUE(
      ParseCommandLine({"--assets", "check", "--headless", "--script", "profile"}, &line, &error))
      << error;
  EXPECT_EQ(line.mode, Mode::Headless);
  EXPECT_EQ(line.assets, std::filesystem::path("check"));
  EXPECT_EQ(line.script, "profile");
  // Here --assets takes only the word after it, so check is left over and names the subcommand,
  // unlike the case above where check was the value.
  ASSERT_TRUE(ParseCommandLine({"--assets", "as", "check"}, &line, &error)) << error;
  EXPECT_EQ(line.mode, Mode::Check);
  EXPECT_EQ(line.assets, std::filesystem::path("as"));
  // After --, a text is the user's even when it looks like an option.
  ASSERT_TRUE(ParseCommandLine({"profile", "set-string", "Name", "--", "--dt"}, &line, &error));
  // The -- marker only ends the options and is not kept as a word, while the --dt after it is.
  EXPECT_EQ(line.profileCommand, (std::vector<std::string>{"set-string", "Name", "--dt"}));
  ASSERT_TRUE(ParseCommandLine({"profile", "dump"}, &line, &error));
  // With no --profile the path is left empty rather than filled with a default, so choosing one is
  // up to whoever uses the parsed line.
  EXPECT_FALSE(line.profile);
  EXPECT_EQ(line.profileCommand, (std::vector<std::string>{"dump"}));
}

TEST(CommandLineTest, AnswersHelpAndVersion) {
  // Each entry pairs arguments with a piece of text the answer must contain. Help wins over
  // missing arguments: --headless lacks its script and profile set lacks its key and number, yet
  // both still succeed when --help is there. The version text is matched only up to the revision,
  // so the test does not depend on which one was built.
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"--help"}, "Exit codes:"},
      {{"--help"}, "$XDG_STATE_HOME/outbreak/outbreak.log"},
      {{"-h"}, "describe"},
      {{"--headless", "--help"}, "--dt SECONDS"},
      {{"check", "--help"}, "--assets DIR"},
      {{"profile", "set", "--help"}, "INT"},
      {{"--version"}, "outbreak 0.1.0 (revision "},
  };
  for (auto& [args, shown] : cases) {
    SCOPED_TRACE(shown);
    CommandLine line;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(args, &line, &error)) << error;
    // A version request gets the same mode as help, so a caller needs one branch that prints
    // helpText.
    EXPECT_EQ(line.mode, Mode::Help);
    EXPECT_NE(line.helpText.find(shown), std::string::npos) << line.helpText;
  }
}

TEST(CommandLineTest, RefusesWhatMeansNothing) {
  // Each entry pairs arguments with a fragment of the expected reason, so wording around it may
  // change freely. The value nan needs its own case because it compares false with every bound,
  // and a check for "too small or too large" would let it through. A lone dash counts as an
  // unknown option, not as a word, and the message names the command it was given to: play when
  // there is none, check when check follows.
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--assets", "as", "--dt", "0.1"}, "--dt needs --headless"},
      {{"--headless", "--script"}, "--script"},
      {{"--headless", "--script", "a", "--profile", "p", "--memory-profile"}, "exclude each other"},
      {{"--headless", "--script", "a", "--seed", "-1"}, "--seed takes a whole number"},
      {{"--headless", "--script", "a", "--seed", "4294967296"}, "--seed takes a whole number"},
      {{"--headless", "--script", "a", "--dt", "0"}, "--dt takes a frame time"},
      {{"--headless", "--script", "a", "--dt", "nan"}, "--dt takes a frame time"},
      {{"--headless", "--script", "a", "--fast"}, "play: unknown option --fast"},
      {{"--headless", "--script", "a", "extra"}, "play: unexpected \"extra\""},
      {{"--headless", "--script", "a", "--script", "b"}, "--script is given more than once"},
      {{"--headless", "--script", "a", "--seed", "1", "--seed", "2"},
       "--seed is given more than once"},
      {{"--log-level", "info", "check", "--log-level", "warn"},
       "--log-level is given more than once"},
      {{"--log-level", "loud"}, "--log-level takes trace, debug"},
      {{"check", "--profile", "p"}, "check: unknown option --profile"},
      {{"check", "--script", "a"}, "check: unknown option --script"},
      {{"check", "--ads", "a"}, "check: unknown option --ads"},
      {{"--ads"}, "--ads"},
      {{"profile", "--assets", "a", "dump"}, "unknown option --assets"},
      {{"profile", "set", "Cash", "3", "4"}, "profile set: unexpected \"4\""},
      {{"profile", "get"}, "KEY is required"},
      {{"profile"}, "subcommand"},
      {{"describe", "--schema", "Text"}, "give no CLASS"},
      {{"-"}, "play: unknown option -"},
      {{"-", "check"}, "check: unknown option -"},
  };
  for (auto& [args, reason] : cases) {
    SCOPED_TRACE(reason);
    CommandLine line;
    std::string error;
    // Refusing is not enough: the error must also give the reason expected for this entry, so a
    // refusal on other grounds fails the test.
    EXPECT_FALSE(ParseCommandLine(args, &line, &error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace outbreak
