#pragma once
// The window's sprite tints, from the game's own theme (assets/config/theme.json): a test that
// plays the real scenes without a window lays their screens out as the window does, so that an
// open dialog stops its presses as it stops a player's.
#include "platform/ui/sprite_tints.h"

namespace outbreak {

// Read once; a theme that does not load fails the test that asked for it.
const SpriteTints& ThemeTints();

}  // namespace outbreak
