#pragma once
// How hard a level is: the enemies' health, the guns' damage and when a head-shot counts, by the
// selected level and whether the player paid for the upgrade before it began. Without the
// upgrade, level 3 and the odd levels from 5 on are the hard ones: 1200 health against 5 damage.

namespace outbreak {

// The maximum health of every character of level `level`.
float MaxHealthForLevel(int level, bool upgraded);
// The damage per shot of every gun on level `level`.
float GunDamageForLevel(int level, bool upgraded);
// Whether a hit on a head zone counts as a head-shot on level `level`.
bool HeadShotsCount(int level, bool upgraded);

// The state of the profile the rules read when a level's characters and guns start.
struct LevelDifficulty {
  int level = 0;             // the selected level
  bool upgraded = false;     // the paid upgrade is in
  bool endless = false;      // the endless level is running
  bool notUpgraded = false;  // the upgrade mark holds exactly 0, as the endless rules ask

  static LevelDifficulty FromProfile();
};

}  // namespace outbreak
