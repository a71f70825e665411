#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace outbreak {

// Writes RGBA pixels read from GL (bottom row first) as a PNG the right way up; false with the
// reason. The file's folder is made if it is missing.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& bottomUpRgba, std::string* error);

}  // namespace outbreak
