#pragma once

namespace outbreak {

// The in-level tutorial's reading of the touch input: the first turn, move and attack advance
// the stored step. Installed once for the program by app/ (InstallGameRules).
void InstallTutorialInputRule();

}  // namespace outbreak
