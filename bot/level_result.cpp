/*
 * Words a level's outcome and number for display; LevelName wraps LevelCell, which takes its
 * padded number from ListNumber.
 */
#include "bot/level_result.h"

namespace outbreak {

const char* OutcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Success: return "success";
    case LevelOutcome::Failed: return "failed";
    case LevelOutcome::TimeOver: return "time over";
    case LevelOutcome::OutOfTime: return "bot limit";
    case LevelOutcome::HeldOut: return "held out";
  }
  // Reached only by a value that matches no enumerator.
  return "?";
}

std::string ListNumber(int level) {
  const std::string shown = std::to_string(level + 1);
  // Pads to at least two digits: index 8 gives "09", 9 gives "10", 99 gives "100".
  return shown.size() < 2 ? "0" + shown : shown;
}

std::string LevelCell(const LevelResult& r) {
  return r.endless ? "endless" : std::to_string(r.level) + " (" + ListNumber(r.level) + ")";
}

std::string LevelName(const LevelResult& r) {
  return r.endless ? "endless level" : "level " + LevelCell(r);
}

}  // namespace outbreak
