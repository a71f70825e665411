#pragma once

namespace outbreak {

// Adds to the player's cash. A balance edited by hand to the end of the integer range stays
// there instead of overflowing into a debt.
void AddCash(int amount);
// The same guard for any counter a reward adds to.
int SaturatingAdd(int value, int amount);

}  // namespace outbreak
