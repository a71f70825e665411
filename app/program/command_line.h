#pragma once
// The outbreak command line:
//   outbreak [--script FILE] [--profile PATH | --memory-profile] [--seed N] [--assets DIR]
//            [--ads FILE]                      the game in its window (a scenario in the window
//                                              with --script; the headless demo with no display)
//   outbreak --headless --script FILE [--profile PATH | --memory-profile] [--seed N]
//            [--dt SECONDS] [--assets DIR] [--ads FILE]
//   (--ads: the simulated ad networks' settings)
//   outbreak check [--assets DIR]
//   outbreak profile [--profile PATH] dump | get KEY | set KEY INT | set-string KEY TEXT | reset
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace outbreak {

struct CommandLine {
  enum class Mode { Game, Headless, Check, Profile, Help };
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
  std::vector<std::string> profileCommand;  // "get", "Cash"
};

// False, with the reason in *error, for a command line that means nothing.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* out, std::string* error);

extern const char* const kUsage;

// --assets, else $OUTBREAK_ASSETS, else the assets folder of the source tree the program was
// built from.
std::filesystem::path AssetsFolder(const CommandLine& line);

}  // namespace outbreak
