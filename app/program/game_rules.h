#pragma once

namespace outbreak {

// The game's rules for the character kit (character set-up, the tutorial's reading of the touch
// input, gun damage by level), installed by an explicit call: the program calls it once at its
// start, and every test program that plays the game's levels does the same.
void InstallGameRules();

}  // namespace outbreak
