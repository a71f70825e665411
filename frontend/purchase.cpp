/*
 * Compares and charges prices against a stored balance.
 */
#include "frontend/purchase.h"

#include <cstdint>

#include "platform/store/prefs.h"

namespace outbreak {

bool CanAfford(std::string_view balanceKey, int price) {
  return Prefs::GetInt(balanceKey) >= price;
}

// Does not test the balance, so call CanAfford first. Widening before the minus keeps the negation
// from overflowing.
void Pay(std::string_view balanceKey, int price) {
  Prefs::AddInt(balanceKey, -static_cast<int64_t>(price));
}

}  // namespace outbreak
