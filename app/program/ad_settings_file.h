#pragma once
#include <ostream>

#include "app/program/command_line.h"

namespace outbreak {

// The simulated ad networks' settings for every launch of this run: the file given with --ads,
// else config/ads.json of the assets folder when it has one, else the built-in settings. False,
// with the reason on `err`, for a file that cannot be read or is not a settings file.
bool UseAdSettings(const CommandLine& line, std::ostream& err);

}  // namespace outbreak
