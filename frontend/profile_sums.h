#pragma once
// Balances and powers grow by additions that stop at the ends of the profile's integer range: a
// balance must never wrap round into a debt.
#include <string_view>

namespace outbreak {

int SaturatingAdd(int value, int amount);
void AddToProfile(std::string_view key, int amount);

}  // namespace outbreak
