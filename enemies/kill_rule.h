#pragma once

namespace outbreak {

// What a death count does on a level.
enum class KillRule { None, CompleteLevel, EnableCheckpoint, LevelControllerCompletes };

// The rule of the game's main health: the 105th death completes levels 9 and 19, the 25th opens
// level 16's checkpoint, and the 28th reaches the level controller everywhere but on 9, 12 and 16.
KillRule KillRuleAt(int level, int deaths);
// The rule of the simpler health: its 20th death reaches the level controller, on every level.
KillRule SimpleKillRuleAt(int deaths);

}  // namespace outbreak
