#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

namespace outbreak {

struct HeadlessRun {
  std::filesystem::path script;
  std::filesystem::path assets;
  std::optional<std::filesystem::path> profile;  // none: a memory profile
  uint32_t seed = 1;
  float frameSeconds = 1.0f / 60.0f;
};

// Runs a scenario script on a fresh launch, with a physics world and the scenes of `assets`
// loadable by name; returns the script's exit code. A profile file that cannot be used is told on
// `err` and the run goes on with the fresh profile the store starts in its place.
int RunHeadless(const HeadlessRun& run, std::ostream& out, std::ostream& err);

}  // namespace outbreak
