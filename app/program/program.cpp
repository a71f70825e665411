#include "app/program/program.h"

#include "app/program/game_rules.h"

#include <iostream>

#include "app/client/client_run.h"
#include "app/client/layout_check.h"
#include "app/client/theme.h"
#include "app/client/window.h"
#include "app/program/ad_settings_file.h"
#include "app/program/assets_folder_check.h"
#include "app/program/command_line.h"
#include "app/program/headless_mode.h"
#include "app/program/link_settings_file.h"
#include "app/program/program_log.h"
#include "app/program/replay_mode.h"
#include "app/program/version.h"
#include "app/tools/check_tool.h"
#include "app/tools/describe_tool.h"
#include "app/tools/profile_tool.h"
#include "bot/run_bot.h"
#include "platform/input/key_bindings.h"
#include "platform/nav/nav_mesh_cache.h"
#include "platform/store/profile_file.h"
#include "platform/store/user_folders.h"

namespace outbreak {

namespace {

// Every launch of the game opens on the splash screen.
constexpr const char* kFirstScene = "Splash";

std::string StartLine(const CommandLine& line, const std::optional<std::filesystem::path>& profile) {
  return std::string("outbreak ") + ProgramVersion() + " (revision " + ProgramRevision() +
         "): profile " + (profile ? profile->string() : "memory") + ", assets " +
         AssetsFolder(line).string();
}

// What every run that plays does before its first frame: its start line, naming the profile it
// really plays on, and the settings files. False when a settings file is wrong.
bool StartPlaying(const CommandLine& line, const std::optional<std::filesystem::path>& profile,
                  ProgramLog& log) {
  log.Info(StartLine(line, profile));
  return UseAdSettings(line, std::cerr) && UseLinkSettings(line, std::cerr);
}

// The window's theme, which also decides what covers a widget in a run without a window, and
// its key map, which decides what a key presses there.
bool LoadTheme(const std::filesystem::path& assets, Theme* theme) {
  return LoadConfig(assets / "config" / "theme.json", *theme, std::cerr);
}
// The shipped keys, which a run without a window presses as the window does.
bool LoadKeys(const std::filesystem::path& assets, KeyBindings* keys) {
  return LoadConfig(assets / "config" / "keys.json", *keys, std::cerr);
}

int RunDemo(const CommandLine& line, const std::string& noWindow, ProgramLog& log) {
  HeadlessRun demo;
  demo.assets = AssetsFolder(line);
  demo.script = demo.assets / "scripts" / "demo.scn";
  demo.profile = line.profile;
  demo.firstScene = kFirstScene;
  Theme theme;
  KeyBindings keys;
  if (!LoadTheme(demo.assets, &theme) || !LoadKeys(demo.assets, &keys)) return kExitBadInput;
  demo.tints = &theme.tints();
  demo.keys = &keys;
  demo.keysFile = line.keys;
  std::cout << "outbreak: " << noWindow << "; running the headless demo " << demo.script.string()
            << std::endl;
  if (!StartPlaying(line, demo.profile, log)) return kExitBadInput;
  return RunHeadless(demo, std::cout, std::cerr);
}

// The game in its window; without a display, the headless demo. Whether there is a display is
// the first thing told, before any library is asked for a window.
int RunGame(const CommandLine& line, ProgramLog& log) {
  if (std::string noDisplay = NoDisplay(); !noDisplay.empty()) return RunDemo(line, noDisplay, log);
  WindowRun window{line.script.empty() ? std::nullopt : std::optional(line.script),
                   AssetsFolder(line), line.profile, line.seed, kFirstScene};
  window.record = line.record;
  // A player's own game keeps its progress in the profile file; a script plays on a fresh one.
  if (!window.script && !window.profile && !line.memoryProfile) window.profile = DefaultProfilePath();
  // What the machine's renderer holds is measured once and kept beside the log, and so is how
  // the player left the window.
  if (const std::optional<std::filesystem::path> log = DefaultLogPath()) {
    window.qualityFile = log->parent_path() / "renderer.json";
    window.placementFile = log->parent_path() / "window.json";
    // The player's own keys are a player's game's; a script plays with the shipped ones.
    if (!window.script) window.keysFile = log->parent_path() / "keys.json";
  }
  if (line.keys) window.keysFile = line.keys;
  if (!StartPlaying(line, window.profile, log)) return kExitBadInput;
  std::string noWindow;
  if (std::optional<int> code = RunWindow(window, std::cout, std::cerr, &noWindow)) return *code;
  return RunDemo(line, "no window (" + noWindow + ")", log);
}

bool Plays(const CommandLine& line) {
  return line.mode == CommandLine::Mode::Game || line.mode == CommandLine::Mode::Headless ||
         line.mode == CommandLine::Mode::Replay;
}

// outbreak replay FILE: in the window unless --headless.
int RunReplayMode(const CommandLine& line) {
  ReplayRun replay{line.replayFile, AssetsFolder(line), {}};
  Theme theme;
  KeyBindings keys;
  if (!LoadTheme(replay.assets, &theme) || !LoadKeys(replay.assets, &keys)) return kExitBadInput;
  replay.tints = &theme.tints();
  replay.keys = &keys;
  if (!line.replayHeadless)
    replay.window = [&replay](GameSession& game, const WatchAdvance& advance, std::string* why) {
      return WatchInWindow(game, replay.assets, advance, std::cerr, why);
    };
  return RunReplay(replay, std::cout, std::cerr);
}

// Levels' navigation meshes are baked once and kept in the user's cache folder for later runs.
void KeepBakedMeshes() {
  if (std::optional<std::filesystem::path> cache = OutbreakFolder(UserFolder::Cache))
    NavMeshCache::UseFolder(*cache / "navmesh");
}

// A player watches the game's log; a script, a bot or a tool speaks for itself on its own
// outputs and only shows warnings and errors beside them.
LogLevel DefaultLogLevel(const CommandLine& line) {
  return line.mode == CommandLine::Mode::Game ? LogLevel::Info : LogLevel::Warn;
}

// outbreak bot ...: the bot plays levels headless. Its words were read by the command line; the
// bot's own rules (bot/bot_options.h) say what they mean.
int RunBotMode(const CommandLine& line) {
  BotOptions bot;
  std::string error;
  if (!ParseBotArguments(line.botArguments, &bot, &error)) {
    std::cerr << "outbreak bot: " << error << "\nRun outbreak bot --help for the options.\n";
    return kExitBadInput;
  }
  bot.assets = AssetsFolder(line);
  Theme theme;
  if (!LoadTheme(*bot.assets, &theme)) return kExitBadInput;
  bot.run.tints = &theme.tints();
  bot.programVersion = ProgramVersion();
  bot.revision = ProgramRevision();
  if (bot.watch)
    bot.window = [&bot](GameSession& game, const WatchAdvance& advance, std::string* why) {
      return WatchInWindow(game, *bot.assets, advance, std::cerr, why);
    };
  return RunBot(bot, std::cout, std::cerr);
}

}  // namespace

int RunProgram(const std::vector<std::string>& args) {
  InstallGameRules();
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(args, &line, &error)) {
    std::cerr << "outbreak: " << error << '\n';
    if (error.find("--help") == std::string::npos)
      std::cerr << "Run outbreak --help for the options.\n";
    return kExitBadInput;
  }
  if (line.mode == CommandLine::Mode::Help) {
    std::cout << line.helpText;
    return kExitSuccess;
  }
  // Only a run that plays keeps a log file: the tools tell everything on their own outputs.
  ProgramLog log(line.logLevel.value_or(DefaultLogLevel(line)),
                 Plays(line) ? DefaultLogPath() : std::nullopt, std::cerr);
  if (Plays(line) || line.mode == CommandLine::Mode::Bot) {
    std::string unusable;
    if (!AssetsFolderUsable(AssetsFolder(line), &unusable)) {
      std::cerr << "outbreak: " << unusable
                << ". Give the game's assets with --assets DIR or OUTBREAK_ASSETS.\n";
      return kExitBadInput;
    }
    KeepBakedMeshes();
  }
  switch (line.mode) {
    case CommandLine::Mode::Help:
      break;
    case CommandLine::Mode::Game:
      return RunGame(line, log);
    case CommandLine::Mode::Replay:
      if (!StartPlaying(line, std::nullopt, log)) return kExitBadInput;
      return RunReplayMode(line);
    case CommandLine::Mode::Check:
      if (line.checkLayout) return RunLayoutCheck(AssetsFolder(line), std::cout, std::cerr);
      return RunCheck(AssetsFolder(line), std::cout);
    case CommandLine::Mode::Profile:
      return RunProfileTool(line.profile ? *line.profile : DefaultProfilePath(),
                            line.profileCommand, std::cout, std::cerr);
    case CommandLine::Mode::Bot:
      return RunBotMode(line);
    case CommandLine::Mode::Describe:
      return RunDescribe(line.describeClass, line.describeSchema, std::cout, std::cerr);
    case CommandLine::Mode::Headless: {
      if (!StartPlaying(line, line.profile, log)) return kExitBadInput;
      HeadlessRun run{line.script, AssetsFolder(line), line.profile, line.seed, line.frameSeconds};
      run.firstScene = kFirstScene;
      Theme theme;
      KeyBindings keys;
      if (!LoadTheme(AssetsFolder(line), &theme) || !LoadKeys(AssetsFolder(line), &keys))
        return kExitBadInput;
      run.tints = &theme.tints();
      run.keys = &keys;
      run.keysFile = line.keys;
      run.record = line.record;
      return RunHeadless(run, std::cout, std::cerr);
    }
  }
  return kExitBadInput;
}

}  // namespace outbreak
