#include "app/program/program.h"

#include <iostream>

#include "app/client/client_run.h"
#include "app/headless/script_runner.h"
#include "app/program/ad_settings_file.h"
#include "app/program/command_line.h"
#include "app/program/headless_mode.h"
#include "app/program/link_settings_file.h"
#include "app/tools/check_tool.h"
#include "app/tools/profile_tool.h"
#include "bot/run_bot.h"
#include "platform/store/profile_file.h"

namespace outbreak {

namespace {

// Every launch of the game opens on the splash screen.
constexpr const char* kFirstScene = "Splash";

// The game in its window; without a display, the headless demo.
int RunGame(const CommandLine& line) {
  WindowRun window{line.script.empty() ? std::nullopt : std::optional(line.script),
                   AssetsFolder(line), line.profile, line.seed, kFirstScene};
  // A player's own game keeps its progress in the profile file; a script plays on a fresh one.
  if (!window.script && !window.profile && !line.memoryProfile) window.profile = DefaultProfilePath();
  std::string noWindow;
  if (std::optional<int> code = RunWindow(window, std::cout, std::cerr, &noWindow)) return *code;
  HeadlessRun demo;
  demo.assets = AssetsFolder(line);
  demo.script = demo.assets / "scripts" / "demo.scn";
  demo.profile = line.profile;
  demo.echoLog = true;
  demo.firstScene = kFirstScene;
  std::cout << "outbreak: no window (" << noWindow << "); running the headless demo "
            << demo.script.string() << '\n';
  return RunHeadless(demo, std::cout, std::cerr);
}

// outbreak bot ...: the bot plays levels headless (bot/bot_options.h).
int RunBotMode(const std::vector<std::string>& args) {
  BotOptions bot;
  std::string error;
  if (!ParseBotArguments(args, &bot, &error)) {
    std::cerr << "outbreak bot: " << error << '\n' << kBotUsage;
    return kScriptError;
  }
  CommandLine line;
  line.assets = bot.assets;
  bot.assets = AssetsFolder(line);
  return RunBot(bot, std::cout, std::cerr);
}

}  // namespace

int RunProgram(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "bot") return RunBotMode({args.begin() + 1, args.end()});
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(args, &line, &error)) {
    std::cerr << "outbreak: " << error << '\n' << kUsage;
    return kScriptError;
  }
  const bool plays =
      line.mode == CommandLine::Mode::Game || line.mode == CommandLine::Mode::Headless;
  if (plays && !UseAdSettings(line, std::cerr)) return kScriptError;
  if (plays && !UseLinkSettings(line, std::cerr)) return kScriptError;
  switch (line.mode) {
    case CommandLine::Mode::Help:
      std::cout << kUsage;
      return 0;
    case CommandLine::Mode::Game:
      return RunGame(line);
    case CommandLine::Mode::Check:
      return RunCheck(AssetsFolder(line), std::cout);
    case CommandLine::Mode::Profile:
      return RunProfileTool(line.profile ? *line.profile : DefaultProfilePath(),
                            line.profileCommand, std::cout, std::cerr);
    case CommandLine::Mode::Headless: {
      HeadlessRun run{line.script, AssetsFolder(line), line.profile, line.seed, line.frameSeconds};
      run.firstScene = kFirstScene;
      return RunHeadless(run, std::cout, std::cerr);
    }
  }
  return kScriptError;
}

}  // namespace outbreak
