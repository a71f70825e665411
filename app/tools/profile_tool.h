#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace outbreak {

// `outbreak profile`: looks at or edits a profile file.
//   dump                 every entry as `key = value`, strings quoted, sorted by key
//   get KEY              the value alone; exit 1 when the key was never written
//   set KEY INT          a signed 32-bit integer
//   set-string KEY TEXT
//   reset                erases every entry
// A file that is damaged or cannot be opened is reported (exit 1) and left exactly as it is:
// setting a damaged file aside is the game's business when it starts, and a tool that wrote into a
// temporary profile would report a change that was never saved. Reading never creates a file.
// Exit 2 for a command that means nothing.
int RunProfileTool(const std::filesystem::path& file, const std::vector<std::string>& command,
                   std::ostream& out, std::ostream& err);

}  // namespace outbreak
