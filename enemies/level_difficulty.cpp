/*
 * Tables of health, gun damage and head-shot rules by level, plus the reader that takes their
 * inputs from the preferences. The tables are plain functions of level and upgrade.
 */
#include "enemies/level_difficulty.h"

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {
constexpr int kEndlessRunning = 101;
constexpr float kToughest = 1200;
constexpr float kWeakestGun = 5;

bool EvenMiddleLevel(int level) {
  return level >= 4 && level <= 18 && level % 2 == 0;
}
}  // namespace

float MaxHealthForLevel(int level, bool upgraded) {
  if (level <= 2) return 160;
  // Even levels from 4 to 18 ignore the upgrade, so the switch below sees level 3, the odd levels
  // and anything from 20 up, which gets 1200 either way.
  if (EvenMiddleLevel(level)) return 250;
  float withUpgrade = kToughest;
  switch (level) {
    case 3:
      withUpgrade = 200;
      break;
    case 5:
    case 7:
      withUpgrade = 250;
      break;
    case 9:
      withUpgrade = 300;
      break;
    case 11:
      withUpgrade = 350;
      break;
    case 13:
      withUpgrade = 370;
      break;
    case 15:
      withUpgrade = 400;
      break;
    case 17:
      withUpgrade = 402;
      break;
    case 19:
      withUpgrade = 450;
      break;
    default:
      return kToughest;
  }
  return upgraded ? withUpgrade : kToughest;
}

float GunDamageForLevel(int level, bool upgraded) {
  if (level <= 2) return 40;
  if (EvenMiddleLevel(level)) return 55;
  // The odd levels from 3 to 19: 60, 70, ... 140 with the upgrade.
  if (level <= 19)
    return upgraded ? 60.0f + 10.0f * static_cast<float>((level - 3) / 2) : kWeakestGun;
  return kWeakestGun;
}

bool HeadShotsCount(int level, bool upgraded) {
  return level <= 2 || EvenMiddleLevel(level) || upgraded;
}

LevelDifficulty LevelDifficulty::FromProfile() {
  LevelDifficulty d;
  d.level = Prefs::GetInt(keys::CurrentSelectedLevel);
  const int mark = Prefs::GetInt(keys::IsUpdated);
  // A mark other than 0 or 1 leaves both flags false, so notUpgraded is not simply the opposite of
  // upgraded.
  d.upgraded = mark == 1;
  d.notUpgraded = mark == 0;
  d.endless = Prefs::GetInt(keys::UnlimitedLevel) == kEndlessRunning;
  return d;
}

}  // namespace outbreak
