#pragma once
// The window's small files of what a machine holds (renderer.json, window.json) in the state
// folder: written whole to a draft beside the file and moved over it, so a crash mid-write leaves
// the old file.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace outbreak {

// False with the reason, naming the file.
bool WriteStateFile(const std::filesystem::path& file, const nlohmann::json& doc, std::string* error);

}  // namespace outbreak
