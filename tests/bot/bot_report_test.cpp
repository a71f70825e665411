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
  ASSERT_TRUE(ParseBotArguments({"--all", "--seed", "42", "--dt", "0.02"}, &options, &error))
      << error;
  ASSERT_EQ(options.levels.size(), 21u);
  EXPECT_EQ(options.levels[0].level, 0);
  EXPECT_EQ(options.levels[19].level, 19);
  EXPECT_TRUE(options.levels[20].endless);
  EXPECT_TRUE(options.campaign);
  EXPECT_EQ(options.run.seed, 42u);
  EXPECT_FLOAT_EQ(options.run.frameSeconds, 0.02f);
}

std::vector<LevelResult> TwoLevels() {
  LevelResult won;
  won.level = 3;
  won.outcome = LevelOutcome::Success;
  won.gameSeconds = 41.25;
  won.cashEarned = 1450;
  won.kills = 12;
  won.maxHealth = 250;
  won.damageTaken = 60;
  LevelResult lost;
  lost.endless = true;
  lost.outcome = LevelOutcome::TimeOver;
  lost.gameSeconds = 300;
  lost.deaths = 2;
  lost.respawns = 1;
  return {won, lost};
}

TEST(BotReportTest, CsvHasAHeaderAndOneRowPerLevelWithTheListsNumber) {
  std::ostringstream csv;
  WriteCsv(TwoLevels(), csv);
  EXPECT_EQ(csv.str(),
            "level,list,result,game s,limit s,checkpoints,kills,head-shots,shots,cash,gold,health,"
            "damage,damage %,deaths,respawns\n"
            "3,04,success,41.2,0,0/0,12,0,0,1450,0,250,60,24,0,0\n"
            "endless,,time over,300.0,0,0/0,0,0,0,0,0,0,0,0,2,1\n");
  std::ostringstream table;
  WriteTable(TwoLevels(), table);
  EXPECT_TRUE(table.str().starts_with("level    list  result     game s")) << table.str();
  EXPECT_NE(table.str().find("\n3        04    success      41.2"), std::string::npos)
      << table.str();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t found = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
  return found;
}

// The story levels and the endless level each fill their own panel's scales, so the endless
// level's five minutes leave the story level's bars as tall as their own largest value.
TEST(BotReportTest, ChartHasScalesLabelsAnEndlessPanelAndTheDamageCurve) {
  std::vector<LevelResult> levels = TwoLevels();
  LevelResult next = levels[0];
  next.level = 4;
  next.gameSeconds = 20;
  next.damageTaken = 125;
  levels.insert(levels.begin() + 1, next);
  std::ostringstream svg;
  WriteSvgChart(levels, svg);
  const std::string text = svg.str();
  EXPECT_TRUE(text.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_TRUE(text.ends_with("</svg>\n"));
  EXPECT_EQ(Count(text, "<rect x="), 6u);  // time and cash for each of three levels
  EXPECT_NE(text.find("fill=\"#bf1f1f\"><title>endless level: 300.0 s, time over"),
            std::string::npos);
  // Story panel: 41.25 s tops a scale of 0 to 50 in tens; the endless panel's runs to 300.
  EXPECT_NE(text.find("<title>level 3 (04): 41.2 s, success</title>"), std::string::npos);
  EXPECT_NE(text.find("height=\"181.5\" fill=\"#1f5fbf\"><title>level 3 (04)"), std::string::npos);
  EXPECT_NE(text.find("height=\"220.0\" fill=\"#bf1f1f\"><title>endless level"), std::string::npos);
  for (const char* tick :
       {">50</text>", ">300</text>", ">1500</text>", ">%</text>", ">cash</text>"})
    EXPECT_NE(text.find(tick), std::string::npos) << tick;
  // Under each story slot its index and, below it, the list's number.
  EXPECT_EQ(Count(text, ">(04)</text>"), 2u);
  EXPECT_EQ(Count(text, ">(05)</text>"), 2u);
  // The difficulty curve: 24 % and 50 % of health on a scale to 50, joined by a line; the
  // endless level's point stands alone.
  EXPECT_NE(text.find("Damage taken per level"), std::string::npos);
  EXPECT_NE(text.find("<title>level 4 (05): 125 damage, 50 % of 250 health</title>"),
            std::string::npos);
  EXPECT_EQ(Count(text, "<polyline"), 1u);
  EXPECT_EQ(Count(text, "<circle"), 3u);
}

TEST(BotReportTest, ProgressLineNamesTheLevelAsTheListShowsIt) {
  EXPECT_EQ(ProgressLine(TwoLevels()[0]),
            "level 3 (04): success in 41.2 s, 0/0 checkpoints, 12 kills, +1450 cash");
  EXPECT_TRUE(ProgressLine(TwoLevels()[1]).starts_with("endless level: time over in 300.0 s"));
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
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("outbreak_bot_report_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  BotOptions options;
  options.levels = {{1, false}};
  options.assets = OUTBREAK_GAME_ASSETS;
  options.report = folder / "campaign.csv";
  std::ostringstream out, err;
  EXPECT_EQ(RunBot(options, out, err), 0) << err.str();
  EXPECT_TRUE(out.str().starts_with("level 1 (02): success in ")) << out.str();
  EXPECT_TRUE(out.str().ends_with("\nreport: " + (folder / "campaign.csv").string() +
                                  "\nchart: " + (folder / "campaign.csv.svg").string() + "\n"))
      << out.str();
  EXPECT_TRUE(Read(folder / "campaign.csv").starts_with("level,list,result,"));
  EXPECT_NE(Read(folder / "campaign.csv").find("\n1,02,success,"), std::string::npos);
  EXPECT_TRUE(Read(folder / "campaign.csv.svg").ends_with("</svg>\n"));
  EXPECT_FALSE(std::filesystem::exists(folder / "campaign.svg"));

  options.report = folder / "missing" / "campaign.csv";
  std::ostringstream out2, err2;
  EXPECT_EQ(RunBot(options, out2, err2), 2);
  EXPECT_EQ(err2.str(),
            (folder / "missing" / "campaign.csv").string() + ": cannot write the bot's report\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace outbreak
