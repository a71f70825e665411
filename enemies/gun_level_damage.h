#pragma once

namespace outbreak {

// A gun starting takes the damage and rate of the level being played. Installed once for the
// program by app/ (InstallGameRules).
void InstallGunLevelDamage();

}  // namespace outbreak
