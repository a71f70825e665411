#include "app/program/command_line.h"

#include <cstdlib>
#include <string_view>

#include "app/headless/script_values.h"

namespace outbreak {

const char* const kUsage =
    "usage: outbreak [--script FILE] [--profile PATH | --memory-profile] [--seed N]\n"
    "                [--assets DIR] [--ads FILE]\n"
    "       outbreak --headless --script FILE [--profile PATH | --memory-profile] [--seed N]\n"
    "                [--dt SECONDS] [--assets DIR] [--ads FILE]\n"
    "       outbreak check [--assets DIR]\n"
    "       outbreak profile [--profile PATH] dump | get KEY | set KEY INT | set-string KEY TEXT"
    " | reset\n";

namespace {

using Mode = CommandLine::Mode;

// The frame time stays within what a frame of a real game could be.
constexpr float kMinFrameSeconds = 0.0001f;
constexpr float kMaxFrameSeconds = 1.0f;

struct Option {
  const char* name;
  const char* value;          // what its value is, or null for a flag
  bool game, check, profile;  // the modes it belongs to
  bool headlessOnly;          // of the game's options, those of a headless run
};

constexpr Option kOptions[] = {
    {"--headless", nullptr, true, false, false, false},
    {"--script", "a file", true, false, false, false},
    {"--profile", "a file", true, false, true, false},
    {"--memory-profile", nullptr, true, false, false, false},
    {"--seed", "a number", true, false, false, false},
    {"--dt", "a number of seconds", true, false, false, true},
    {"--assets", "a folder", true, true, false, false},
    {"--ads", "a file", true, false, false, false},
};

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

bool Belongs(const Option& option, Mode mode) {
  return mode == Mode::Game ? option.game : mode == Mode::Check ? option.check : option.profile;
}

struct Flags {
  bool headless = false;
  bool memoryProfile = false;
  const char* headlessOnly = nullptr;  // the first option given that needs --headless
};

bool Apply(std::string_view name, const std::string& value, CommandLine* out, Flags* flags,
           std::string* error) {
  if (name == "--headless") {
    flags->headless = true;
  } else if (name == "--memory-profile") {
    flags->memoryProfile = true;
    out->memoryProfile = true;
  } else if (name == "--script") {
    out->script = value;
  } else if (name == "--profile") {
    out->profile = value;
  } else if (name == "--assets") {
    out->assets = value;
  } else if (name == "--ads") {
    out->ads = value;
  } else if (name == "--seed") {
    int64_t seed = 0;
    if (!ParseInt64(value, &seed) || seed < 0 || seed > UINT32_MAX)
      return *error = "--seed takes a whole number from 0 to 4294967295", false;
    out->seed = static_cast<uint32_t>(seed);
  } else if (name == "--dt") {
    float dt = 0;
    if (!ParseFloat(value, &dt) || dt < kMinFrameSeconds || dt > kMaxFrameSeconds)
      return *error = "--dt takes a frame time from 0.0001 to 1 second", false;
    out->frameSeconds = dt;
  }
  return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error) {
  *out = CommandLine{};
  if (args.empty()) return true;
  if (args[0] == "--help" || args[0] == "-h") {
    out->mode = Mode::Help;
    return args.size() == 1 || (*error = "--help takes nothing else", false);
  }
  size_t i = 0;
  if (args[0] == "check") out->mode = Mode::Check, ++i;
  if (args[0] == "profile") out->mode = Mode::Profile, ++i;
  Flags flags;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      if (out->mode == Mode::Profile) break;  // the profile command, and its words are its own
      return *error = "unexpected \"" + arg + "\"", false;
    }
    const Option* option = FindOption(arg);
    if (!option) return *error = "unknown option " + arg, false;
    if (!Belongs(*option, out->mode)) return *error = arg + " does not belong to " + args[0], false;
    if (option->headlessOnly && !flags.headlessOnly) flags.headlessOnly = option->name;
    std::string value;
    if (option->value) {
      if (++i == args.size()) return *error = arg + " needs " + option->value, false;
      value = args[i];
    }
    if (!Apply(arg, value, out, &flags, error)) return false;
  }
  if (out->mode == Mode::Profile) {
    out->profileCommand.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return !out->profileCommand.empty() || (*error = "profile needs a command", false);
  }
  if (out->mode == Mode::Check) return true;
  if (flags.memoryProfile && out->profile)
    return *error = "--profile and --memory-profile exclude each other", false;
  if (!flags.headless) {
    if (flags.headlessOnly)
      return *error = std::string(flags.headlessOnly) + " needs --headless", false;
    return true;  // the game, with its assets folder or profile file
  }
  if (out->script.empty()) return *error = "--headless needs --script FILE", false;
  out->mode = Mode::Headless;
  return true;
}

std::filesystem::path AssetsFolder(const CommandLine& line) {
  if (line.assets) return *line.assets;
  const char* env = std::getenv("OUTBREAK_ASSETS");
  if (env && *env) return env;
  return OUTBREAK_SOURCE_ASSETS;
}

}  // namespace outbreak
