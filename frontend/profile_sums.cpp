/*
 * Adds to stored integers, stopping at the limits of the range.
 */
#include "frontend/profile_sums.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/store/prefs.h"

namespace outbreak {

int SaturatingAdd(int value, int amount) {
  // Widening comes first so the sum itself cannot overflow: 2147483647 plus 1 becomes 2147483648
  // and is clamped back to 2147483647.
  const int64_t sum = static_cast<int64_t>(value) + amount;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
}

void AddToProfile(std::string_view key, int amount) {
  Prefs::SetInt(key, SaturatingAdd(Prefs::GetInt(key), amount));
}

}  // namespace outbreak
