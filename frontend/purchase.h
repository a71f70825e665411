#pragma once
// Paying a price out of a profile balance. Prices are scene data: a price is affordable when the
// balance reaches it, and paying it can never wrap the balance round the int range.
#include <string_view>

namespace outbreak {

bool CanAfford(std::string_view balanceKey, int price);
void Pay(std::string_view balanceKey, int price);

}  // namespace outbreak
