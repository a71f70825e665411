/*
 * Adds two ints in 64 bits and clamps the sum to the 32-bit range, so 2147483647 plus 1 stays
 * 2147483647 instead of overflowing.
 */
#include "frontend/front_end_ui.h"

#include <cstdint>
#include <limits>

namespace outbreak::front_end {

int AddSaturating(int balance, int amount) {
  const int64_t sum = static_cast<int64_t>(balance) + amount;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(sum);
}

}  // namespace outbreak::front_end
