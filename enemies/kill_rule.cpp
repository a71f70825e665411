/*
 * Maps a running death count to its effect, using exact equality so that a count rising by one
 * triggers each rule once.
 */
#include "enemies/kill_rule.h"

namespace outbreak {

namespace {
constexpr int kLongLevelKills = 105;
constexpr int kCheckpointKills = 25;
constexpr int kControllerKills = 28;
constexpr int kSimpleControllerKills = 20;
}  // namespace

KillRule KillRuleAt(int level, int deaths) {
  if (level == 9) return deaths == kLongLevelKills ? KillRule::CompleteLevel : KillRule::None;
  // Unlike level 9, other counts on level 19 fall through, so its 28th death still gives
  // LevelControllerCompletes and its 105th gives CompleteLevel.
  if (level == 19 && deaths == kLongLevelKills) return KillRule::CompleteLevel;
  if (level == 16) return deaths == kCheckpointKills ? KillRule::EnableCheckpoint : KillRule::None;
  if (level == 12) return KillRule::None;
  return deaths == kControllerKills ? KillRule::LevelControllerCompletes : KillRule::None;
}

KillRule SimpleKillRuleAt(int deaths) {
  return deaths == kSimpleControllerKills ? KillRule::LevelControllerCompletes : KillRule::None;
}

}  // namespace outbreak
