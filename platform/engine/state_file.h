#pragma once
// The small files of what a machine or its player holds in the state folder (renderer.json,
// window.json, the player's keys.json): written whole to a draft beside the file and moved over
// it, so a crash mid-write leaves the old file.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace outbreak {

// False with the reason, naming the file.
bool WriteStateFile(const std::filesystem::path& file, const nlohmann::json& doc, std::string* error);

}  // namespace outbreak
