// The bot's command line and its report: what it refuses, and what the CSV and chart hold.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bot/bot_options.h"
#include "bot/bot_report.h"
#include "bot/run_bot.h"

namespace outbreak {
namespace {

// The messages are compared whole, so both the wording and the ranges are fixed here. Story levels
// end at 19, which makes 20 the first one too high, and the seed may be as large as a 32-bit
// unsigned number. The time step nan has its own case because comparisons such as less than and
// greater than are false for it, so a check that only refuses values too low or too high would let
// it through.
TEST(BotOptionsTest, RefusesWhatMeansNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{}, "say which levels to play: --level N, --all or --endless"},
      {{"--level", "20"}, "--level: expected a story level from 0 to 19, found '20'"},
      {{"--level", "-1"}, "--level: expected a story level from 0 to 19, found '-1'"},
      {{"--level", "3", "--all"}, "--all: only one of --level, --all and --endless"},
      {{"--all", "--seed", "x"}, "--seed: expected a whole number from 0 to 4294967295, found 'x'"},
      {{"--all", "--dt", "0.5"}, "--dt: expected seconds above 0 and at most 0.1, found '0.5'"},
      {{"--all", "--dt", "nan"}, "--dt: expected seconds above 0 and at most 0.1, found 'nan'"},
      {{"--all", "--report"}, "--report needs a value"},
      {{"--all", "--fast"}, "unknown argument '--fast'"},
  };
  for (const Case& c : cases) {
    // Fresh options for each case, so that a level choice left by one cannot set off the "only one
    // of" error in the next.
    BotOptions options;
    std::string error;
    EXPECT_FALSE(ParseBotArguments(c.args, &options, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(BotOptionsTest, AllIsTheStoryInOrderThenTheEndlessLevelOnOneProfile) {
  BotOptions options;
  std::string error;
  ASSERT_TRUE(ParseBotArguments({"--all", "--seed", "42", "--dt", "0.02"}, &options, &error)) << error;
  // The 20 story levels fill indices 0 to 19 and the endless level follows at index 20.
  ASSERT_EQ(options.levels.size(), 21u);
  EXPECT_EQ(options.levels[0].level, 0);
  EXPECT_EQ(options.levels[19].level, 19);
  EXPECT_TRUE(options.levels[20].endless);
  EXPECT_TRUE(options.campaign);
  EXPECT_EQ(options.run.seed, 42u);
  EXPECT_FLOAT_EQ(options.run.frameSeconds, 0.02f);
}

// Sample results for the report tests. The first loses 60 of 250 health, which is 24 %. The second
// leaves maxHealth at its default, which the table shows as 0, so its percentage has to come out
// as 0 without a division by zero.
std::vector<LevelResult> TwoLevels() {
  LevelResult won;
  won.level = "4";
  won.outcome = LevelOutcome::Success;
  won.gameSeconds = 41.25;
  won.cashEarned = 1450;
  won.kills = 12;
  won.maxHealth = 250;
  won.damageTaken = 60;
  LevelResult lost;
  lost.level = "endless";
  lost.outcome = LevelOutcome::TimeOver;
  lost.gameSeconds = 300;
  lost.deaths = 2;
  lost.respawns = 1;
  return {won, lost};
}

TEST(BotReportTest, CsvHasAHeaderAndOneRowPerLevel) {
  std::ostringstream csv;
  WriteCsv(TwoLevels(), csv);
  // The time 41.25 lies exactly between two tenths and is written as 41.2, the even one. Fields
  // that TwoLevels leaves alone appear as 0.
  EXPECT_EQ(csv.str(),
            "level,result,game s,limit s,checkpoints,kills,head-shots,shots,cash,gold,health,"
            "damage,damage %,deaths,respawns\n"
            "4,success,41.2,0,0/0,12,0,0,1450,0,250,60,24,0,0\n"
            "endless,time over,300.0,0,0/0,0,0,0,0,0,0,0,0,2,1\n");
}

TEST(BotReportTest, ChartHasTwoBarsPerLevelAndALostLevelInRed) {
  std::ostringstream svg;
  WriteSvgChart(TwoLevels(), svg);
  const std::string text = svg.str();
  EXPECT_TRUE(text.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_TRUE(text.ends_with("</svg>\n"));
  size_t bars = 0;
  // The search resumes one character past the last match, so a bar is not counted twice. Only
  // rectangles whose first attribute is x are counted.
  for (size_t at = text.find("<rect x="); at != std::string::npos; at = text.find("<rect x=", at + 1))
    ++bars;
  EXPECT_EQ(bars, 4u);
  // The colour and the title are matched as one string, which ties the red to the endless level
  // and not to the one that was won.
  EXPECT_NE(text.find("fill=\"#bf1f1f\"><title>endless: 300.0 s, time over"), std::string::npos);
  // The tallest bars reach the top of the plot.
  EXPECT_NE(text.find("y=\"40.0\" width=\"14\" height=\"300.0\""), std::string::npos);
  // The damage line: 24 % of the plot's height on the first level, nothing on the second.
  EXPECT_NE(text.find("<polyline points=\"78.0,268.0 114.0,340.0\""), std::string::npos);
}

TEST(BotReportTest, ProgressLineSaysHowTheLevelWent) {
  EXPECT_EQ(ProgressLine(TwoLevels()[0]),
            "level 4: success in 41.2 s, 0/0 checkpoints, 12 kills, +1450 cash");
}

// Gives empty text when the file is missing, so the checks on its start and end then fail as
// ordinary expectations.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run writes its table beside the progress line, the CSV where asked and the chart beside it;
// a report that cannot be written fails the run, saying where.
TEST(BotReportTest, RunWritesTheCsvAndTheChartOrSaysWhyNot) {
  // The process id in the name keeps test runs that overlap on one machine out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("outbreak_bot_report_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  BotOptions options;
  options.levels = {{1, false}};
  options.assets = OUTBREAK_GAME_ASSETS;
  options.report = folder / "campaign.csv";
  std::ostringstream out, err;
  // This plays level 1 for real with the game's assets, so the test also depends on the bot
  // winning that level with the default settings.
  EXPECT_EQ(RunBot(options, out, err), 0) << err.str();
  EXPECT_TRUE(out.str().starts_with("level 1: success in ")) << out.str();
  EXPECT_TRUE(Read(folder / "campaign.csv").starts_with("level,result,"));
  EXPECT_NE(Read(folder / "campaign.csv").find("\n1,success,"), std::string::npos);
  // The chart takes the report's path with svg in place of csv.
  EXPECT_TRUE(Read(folder / "campaign.svg").ends_with("</svg>\n"));

  // The folder named missing is not created here, and RunBot must not create it either: the write
  // fails and the exit code is 2, not 0.
  options.report = folder / "missing" / "campaign.csv";
  std::ostringstream out2, err2;
  EXPECT_EQ(RunBot(options, out2, err2), 2);
  EXPECT_EQ(err2.str(), (folder / "missing" / "campaign.csv").string() + ": cannot write the bot's report\n");
  // The checks above are expectations that let the test go on, so the folder is removed even when
  // one of them fails.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace outbreak
