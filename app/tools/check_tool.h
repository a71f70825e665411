#pragma once
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace outbreak {

// `outbreak check`: loads every scene and template file of the assets folder and prints each
// problem on a line of its own (exit 1), or a one-line summary when there is none (exit 0).
// Other files of the assets are checked by the parts of the program that read them (the window's
// tables), each added here once at start: its problems, one line each naming the file and the
// place, or none for a file that is right or absent.
int RunCheck(const std::filesystem::path& assets, std::ostream& out);

using AssetFileCheck = std::function<std::vector<std::string>(const std::filesystem::path& assets)>;
bool AddAssetFileCheck(AssetFileCheck check);

}  // namespace outbreak
