/*
 * Adds to integer counters without overflow.
 */
#include "enemies/cash.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "profile/prefs_manager.h"

namespace outbreak {

int SaturatingAdd(int value, int amount) {
  // Widening first keeps the sum exact: 2147483647 + 10 is clamped back to 2147483647, and a sum
  // below the minimum stops there.
  const int64_t sum = static_cast<int64_t>(value) + amount;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
}

void AddCash(int amount) {
  PrefsManager::SetCash(SaturatingAdd(PrefsManager::GetCash(), amount));
}

}  // namespace outbreak
