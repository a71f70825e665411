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

  ASSERT_TRUE(ParseCommandLine({"--headless", "--script", "a.scn", "--seed", "4294967295", "--dt",
                                "0.02", "--profile", "p.db", "--assets", "as", "--ads", "ads.json"},
                               &line, &error))
      << error;
  EXPECT_EQ(line.mode, Mode::Headless);
  EXPECT_EQ(line.script, "a.scn");
  EXPECT_EQ(line.seed, 4294967295u);
  EXPECT_FLOAT_EQ(line.frameSeconds, 0.02f);
  EXPECT_EQ(line.profile, std::filesystem::path("p.db"));
  EXPECT_EQ(line.assets, std::filesystem::path("as"));
  EXPECT_EQ(line.ads, std::filesystem::path("ads.json"));

  ASSERT_TRUE(ParseCommandLine({"check", "--assets", "as"}, &line, &error)) << error;
  EXPECT_EQ(line.mode, Mode::Check);

  // After the profile command every word is its own, even one that looks like an option.
  ASSERT_TRUE(ParseCommandLine({"profile", "--profile", "p.db", "set-string", "Name", "--dt"},
                               &line, &error))
      << error;
  EXPECT_EQ(line.mode, Mode::Profile);
  EXPECT_EQ(line.profileCommand, (std::vector<std::string>{"set-string", "Name", "--dt"}));
}

TEST(CommandLineTest, RefusesWhatMeansNothing) {
  const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--assets", "as", "--dt", "0.1"}, "--dt needs --headless"},
      {{"--headless", "--script"}, "--script needs a file"},
      {{"--headless", "--script", "a", "--profile", "p", "--memory-profile"}, "exclude each other"},
      {{"--headless", "--script", "a", "--seed", "-1"}, "--seed takes a whole number"},
      {{"--headless", "--script", "a", "--seed", "4294967296"}, "--seed takes a whole number"},
      {{"--headless", "--script", "a", "--dt", "0"}, "--dt takes a frame time"},
      {{"--headless", "--script", "a", "--dt", "nan"}, "--dt takes a frame time"},
      {{"--headless", "--script", "a", "--fast"}, "unknown option --fast"},
      {{"--headless", "--script", "a", "extra"}, "unexpected \"extra\""},
      {{"check", "--profile", "p"}, "--profile does not belong to check"},
      {{"check", "--script", "a"}, "--script does not belong to check"},
      {{"check", "--ads", "a"}, "--ads does not belong to check"},
      {{"--ads"}, "--ads needs a file"},
      {{"profile", "--assets", "a", "dump"}, "--assets does not belong to profile"},
      {{"profile"}, "profile needs a command"},
  };
  for (auto& [args, reason] : cases) {
    SCOPED_TRACE(reason);
    CommandLine line;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, &line, &error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace outbreak
