#include "app/program/command_line.h"

#include <cstdlib>

#include "app/headless/script_values.h"

namespace outbreak {

const char* const kUsage =
    "usage: outbreak\n"
    "       outbreak --headless --script FILE [--profile PATH | --memory-profile] [--seed N]\n"
    "                [--dt SECONDS] [--assets DIR]\n"
    "       outbreak check [--assets DIR]\n"
    "       outbreak profile [--profile PATH] dump | get KEY | set KEY INT | set-string KEY TEXT"
    " | reset\n";

namespace {

// The frame time stays within what a frame of a real game could be.
constexpr float kMinFrameSeconds = 0.0001f;
constexpr float kMaxFrameSeconds = 1.0f;

bool ParseSeed(const std::string& text, uint32_t* out) {
  int64_t seed = 0;
  if (!ParseInt64(text, &seed) || seed < 0 || seed > UINT32_MAX) return false;
  *out = static_cast<uint32_t>(seed);
  return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error) {
  *out = CommandLine{};
  size_t i = 0;
  if (args.empty()) return true;
  if (args[0] == "--help" || args[0] == "-h") {
    out->mode = CommandLine::Mode::Help;
    return args.size() == 1 || (*error = "--help takes nothing else", false);
  }
  if (args[0] == "check") out->mode = CommandLine::Mode::Check, ++i;
  if (args[0] == "profile") out->mode = CommandLine::Mode::Profile, ++i;
  const bool tool = out->mode != CommandLine::Mode::Game;
  bool headless = false, memory = false;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      if (out->mode == CommandLine::Mode::Profile) break;  // the profile command and its words
      *error = "unexpected \"" + arg + "\"";
      return false;
    }
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 < args.size()) return &args[++i];
      *error = arg + " needs " + what;
      return nullptr;
    };
    auto allowed = [&](bool ok) {
      if (!ok) *error = arg + " does not belong " + (tool ? "to " + args[0] : "here");
      return ok;
    };
    const std::string* v = nullptr;
    const CommandLine::Mode mode = out->mode;
    if (arg == "--assets" && allowed(mode != CommandLine::Mode::Profile)) {
      if (!(v = value("a folder"))) return false;
      out->assets = *v;
    } else if (arg == "--profile" && allowed(mode != CommandLine::Mode::Check)) {
      if (!(v = value("a file"))) return false;
      out->profile = *v;
    } else if (arg == "--headless" && allowed(!tool)) {
      headless = true;
    } else if (arg == "--memory-profile" && allowed(!tool)) {
      memory = true;
    } else if (arg == "--script" && allowed(!tool)) {
      if (!(v = value("a file"))) return false;
      out->script = *v;
    } else if (arg == "--seed" && allowed(!tool)) {
      if (!(v = value("a number"))) return false;
      if (!ParseSeed(*v, &out->seed)) return *error = "--seed takes a whole number from 0 to 4294967295", false;
    } else if (arg == "--dt" && allowed(!tool)) {
      if (!(v = value("a number of seconds"))) return false;
      float dt = 0;
      if (!ParseFloat(*v, &dt) || dt < kMinFrameSeconds || dt > kMaxFrameSeconds)
        return *error = "--dt takes a frame time from 0.0001 to 1 second", false;
      out->frameSeconds = dt;
    } else {
      if (error->empty()) *error = "unknown option " + arg;
      return false;
    }
  }
  if (out->mode == CommandLine::Mode::Profile) {
    out->profileCommand.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    if (out->profileCommand.empty()) return *error = "profile needs a command", false;
    return true;
  }
  if (tool) return true;
  if (memory && out->profile) return *error = "--profile and --memory-profile exclude each other", false;
  if (!headless) return *error = "these options need --headless", false;
  if (out->script.empty()) return *error = "--headless needs --script FILE", false;
  out->mode = CommandLine::Mode::Headless;
  return true;
}

std::filesystem::path AssetsFolder(const CommandLine& line) {
  if (line.assets) return *line.assets;
  const char* env = std::getenv("OUTBREAK_ASSETS");
  if (env && *env) return env;
  return OUTBREAK_SOURCE_ASSETS;
}

}  // namespace outbreak
