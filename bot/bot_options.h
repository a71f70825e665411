#pragma once
// The bot's part of the command line:
//   outbreak bot [--level N | --all | --endless] [--seed S] [--dt SECONDS] [--no-upgrade]
//                [--trace] [--report FILE] [--assets DIR] [--record FILE] [--watch [--speed K]]
// --level N plays the story level of the file LevelNN.json, shown on the level list as N + 1;
// --all plays the story levels in order on one profile, then the endless level; --report FILE
// writes the table as CSV to FILE and the chart beside it to FILE.svg;
// --no-upgrade plays every level without the paid gun upgrade; --trace prints a line each game
// second of what the bot sees, for whoever is balancing a level; --record FILE keeps one level's
// run for outbreak replay; --watch shows it in the window, at K times real speed with --speed.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bot/level_run.h"
#include "platform/session/session_watch.h"

namespace outbreak {

struct BotOptions {
  std::vector<LevelPlan> levels;  // in the order to play them
  bool campaign = false;          // one profile for every level, as one player's game
  RunSettings run;
  bool trace = false;
  std::optional<std::filesystem::path> report;
  std::optional<std::filesystem::path> assets;  // none: the program's own assets folder
  std::optional<std::filesystem::path> record;  // --record FILE: the level's run as a recording
  bool watch = false;  // --watch: shown in the window at real speed (times `speed`)
  double speed = 1;
  WindowWatcher window;  // how the program shows a watched level; set by the program
  std::string programVersion, revision;  // written into a recording
};

// The arguments after "bot". False, with the reason in *error, for ones that mean nothing.
bool ParseBotArguments(const std::vector<std::string>& args, BotOptions* out, std::string* error);

}  // namespace outbreak
