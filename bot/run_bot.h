#pragma once
#include <filesystem>
#include <ostream>

#include "bot/bot_options.h"

namespace outbreak {

// The chart written beside a report: FILE.svg for --report FILE.
std::filesystem::path ChartPath(const std::filesystem::path& report);

// Plays the levels of `options` one after the other, a progress line per level on `out`, then
// the table; writes the report files when asked and says where they went. Returns 0 when every level passed (a story
// level won, the endless level held or won), 1 when one did not, 2 when a report file could not
// be written. `options.assets` must be set.
int RunBot(const BotOptions& options, std::ostream& out, std::ostream& err);

}  // namespace outbreak
