#pragma once
// A run that plays needs its assets: a folder that is missing or cannot be read is named at
// start and ends the run, instead of every scene and template failing later one by one.
#include <filesystem>
#include <string>

namespace outbreak {

// True when `folder` is a folder that can be read and holds a scenes folder; otherwise false,
// with "the assets folder "F" ..." and what is wrong in *why.
bool AssetsFolderUsable(const std::filesystem::path& folder, std::string* why);

}  // namespace outbreak
