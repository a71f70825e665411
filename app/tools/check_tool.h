#pragma once
#include <filesystem>
#include <ostream>

namespace outbreak {

// `outbreak check`: loads every scene and template file of the assets folder and prints each
// problem on a line of its own (exit 1), or a one-line summary when there is none (exit 0).
int RunCheck(const std::filesystem::path& assets, std::ostream& out);

}  // namespace outbreak
