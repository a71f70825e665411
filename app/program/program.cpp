#include "app/program/program.h"

#include <iostream>

#include "app/program/ad_settings_file.h"
#include "app/program/command_line.h"
#include "app/program/headless_mode.h"
#include "app/program/program_log.h"
#include "app/program/version.h"
#include "app/tools/check_tool.h"
#include "app/tools/describe_tool.h"
#include "app/tools/profile_tool.h"
#include "platform/store/profile_file.h"

namespace outbreak {

namespace {

// Until the window client is built, the game's own mode shows the headless driver at work.
int RunGame(const CommandLine& line) {
  HeadlessRun demo;
  demo.assets = AssetsFolder(line);
  demo.script = demo.assets / "scripts" / "demo.scn";
  demo.profile = line.profile;
  std::cout << "outbreak: the window client is not built yet; running the headless demo "
            << demo.script.string() << '\n';
  return RunHeadless(demo, std::cout, std::cerr);
}

bool Plays(const CommandLine& line) {
  return line.mode == CommandLine::Mode::Game || line.mode == CommandLine::Mode::Headless;
}

// A player watches the game's log; a script, a bot or a tool speaks for itself on its own
// outputs and only shows warnings and errors beside them.
LogLevel DefaultLogLevel(const CommandLine& line) {
  return line.mode == CommandLine::Mode::Game ? LogLevel::Info : LogLevel::Warn;
}

std::string StartLine(const CommandLine& line) {
  const std::string profile = line.profile ? line.profile->string() : "memory";
  return std::string("outbreak ") + ProgramVersion() + " (revision " + ProgramRevision() +
         "): profile " + profile + ", assets " + AssetsFolder(line).string();
}

}  // namespace

int RunProgram(const std::vector<std::string>& args) {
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
  if (Plays(line)) {
    log.Info(StartLine(line));
    if (!UseAdSettings(line, std::cerr)) return kExitBadInput;
  }
  switch (line.mode) {
    case CommandLine::Mode::Help:
      break;
    case CommandLine::Mode::Game:
      return RunGame(line);
    case CommandLine::Mode::Check:
      return RunCheck(AssetsFolder(line), std::cout);
    case CommandLine::Mode::Profile:
      return RunProfileTool(line.profile ? *line.profile : DefaultProfilePath(),
                            line.profileCommand, std::cout, std::cerr);
    case CommandLine::Mode::Describe:
      return RunDescribe(line.describeClass, line.describeSchema, std::cout, std::cerr);
    case CommandLine::Mode::Headless: {
      HeadlessRun run{line.script, AssetsFolder(line), line.profile, line.seed, line.frameSeconds};
      return RunHeadless(run, std::cout, std::cerr);
    }
  }
  return kExitBadInput;
}

}  // namespace outbreak
