/*
 * Turns a level's outcome into fixed text; a value that matches no case leaves the switch and
 * gives "?".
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
  return "?";
}

}  // namespace outbreak
