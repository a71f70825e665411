// The guns' start step: their damage per shot and fire rate follow the level being played and the
// paid upgrade, read once when each gun starts, so an upgrade bought mid-level changes nothing.
#include "enemies/gun_level_damage.h"
#include "enemies/level_difficulty.h"
#include "platform/kit/gun.h"

namespace outbreak {
namespace {

constexpr float kRate = 9;
constexpr float kFirstLevelsRate = 2;
constexpr float kEndlessWithoutUpgrade = 70;

void TuneGun(Gun& gun) {
  const LevelDifficulty d = LevelDifficulty::FromProfile();
  gun.Damage = GunDamageForLevel(d.level, d.upgraded);
  gun.Rate = kRate;
  if (d.endless && d.notUpgraded) gun.Damage = kEndlessWithoutUpgrade;
  if (d.level == 0 || d.level == 1) gun.Rate = kFirstLevelsRate;
}

}  // namespace

void InstallGunLevelDamage() {
  Gun::SetStartRule(TuneGun);
}

}  // namespace outbreak
