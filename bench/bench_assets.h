#pragma once
// The assets the benchmarks play: $OUTBREAK_ASSETS, else the source tree's assets folder.
#include <cstdlib>
#include <filesystem>

namespace outbreak {

inline std::filesystem::path AssetsFolder() {
  if (const char* env = std::getenv("OUTBREAK_ASSETS"); env && *env) return env;
  return OUTBREAK_SOURCE_ASSETS;
}

}  // namespace outbreak
