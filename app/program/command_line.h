#pragma once
// The outbreak command line. `outbreak --help` and `outbreak SUBCOMMAND --help` describe every
// option; in short:
//   outbreak [play] [--script FILE] [--profile PATH | --memory-profile] [--seed N]
//                   [--assets DIR] [--ads FILE]   the game in its window (the default; a
//                                                 scenario in the window with --script)
//   outbreak [play] --headless --script FILE [--profile PATH | --memory-profile] [--seed N]
//                   [--dt SECONDS] [--assets DIR] [--ads FILE]         a scenario, no window
//   outbreak check [--assets DIR]
//   outbreak profile [--profile PATH] dump | get KEY | set KEY INT | set-string KEY TEXT | reset
//   outbreak describe [CLASS] [--schema]
//   outbreak bot [--level N | --all | --endless] [--seed S] [--dt S] [--no-upgrade] [--trace]
//                [--report FILE] [--assets DIR] [--record FILE] [--watch [--speed K]]
//   outbreak replay FILE [--headless] [--assets DIR]
// and, to play, --record FILE and --keys FILE.
// and anywhere: --log-level LEVEL, --version, --help. Options come in any order.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace outbreak {

// What each exit code of the program means.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailed = 1;    // a check or an expectation failed
inline constexpr int kExitBadInput = 2;  // bad input or usage

enum class LogLevel { Trace, Debug, Info, Warn, Error, Off };

struct CommandLine {
  enum class Mode { Game, Headless, Check, Profile, Describe, Bot, Replay, Help };
  Mode mode = Mode::Game;
  std::filesystem::path script;
  // None: the mode's own default, a memory profile for scripts and the demo, the default profile
  // file for the profile tool.
  std::optional<std::filesystem::path> profile;
  bool memoryProfile = false;
  uint32_t seed = 1;
  float frameSeconds = 1.0f / 60.0f;
  std::optional<std::filesystem::path> assets;
  std::optional<std::filesystem::path> ads;  // none: the assets' own config/ads.json, if any
  // The player's own key bindings; none: the state folder's for a player's game, none for a script.
  std::optional<std::filesystem::path> keys;
  std::vector<std::string> profileCommand;   // "get", "Cash"
  std::optional<LogLevel> logLevel;          // none: the mode's own default
  std::string describeClass;                 // empty: every class
  bool describeSchema = false;
  bool checkLayout = false;  // check --layout: every screen at four sizes
  std::vector<std::string> botArguments;  // the bot's own words, as bot/bot_options.h reads them
  std::optional<std::filesystem::path> record;  // --record FILE: the run kept as a recording
  std::filesystem::path replayFile;             // replay FILE
  bool replayHeadless = false;
  std::string helpText;  // Help: the help or version text asked for
};

// False, with the reason in *error, for a command line that means nothing.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error);

// --assets, else $OUTBREAK_ASSETS, else the assets beside the program (install_layout.h).
std::filesystem::path AssetsFolder(const CommandLine& line);

}  // namespace outbreak
