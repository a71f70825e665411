#include "frontend/purchase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/store/prefs.h"

namespace outbreak {

bool CanAfford(std::string_view balanceKey, int price) {
  return Prefs::GetInt(balanceKey) >= price;
}

void Pay(std::string_view balanceKey, int price) {
  const int64_t left = static_cast<int64_t>(Prefs::GetInt(balanceKey)) - price;
  Prefs::SetInt(balanceKey,
                static_cast<int>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max())));
}

}  // namespace outbreak
