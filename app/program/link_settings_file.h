#pragma once
#include <ostream>

#include "app/program/command_line.h"

namespace outbreak {

// The web addresses of this run: config/links.json of the assets folder when it has one, else
// none (every link then opens nothing and says so in the log). False, with the reason on `err`,
// for a file that is not a links file.
bool UseLinkSettings(const CommandLine& line, std::ostream& err);

}  // namespace outbreak
