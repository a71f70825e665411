#pragma once

namespace outbreak {

// The game's rules for the kit's characters: a new inventory gets the player's guns and powers,
// a motor starting takes the level's set-up, and switching characters rebinds the level's
// buttons. Installed once for the program by app/ (InstallGameRules).
void InstallCharacterRules();

}  // namespace outbreak
