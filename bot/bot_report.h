#pragma once
// The bot's table of results: as text for the terminal, as CSV, and as an SVG chart of the game
// time, the cash and the damage taken of every level, the endless level on panels of its own.
#include <ostream>
#include <string>
#include <vector>

#include "bot/level_result.h"

namespace outbreak {

// "level 3 (04): success in 41.2 s, 2/4 checkpoints, 12 kills, +1450 cash"
std::string ProgressLine(const LevelResult& result);
void WriteTable(const std::vector<LevelResult>& results, std::ostream& out);
void WriteCsv(const std::vector<LevelResult>& results, std::ostream& out);
void WriteSvgChart(const std::vector<LevelResult>& results, std::ostream& out);

}  // namespace outbreak
