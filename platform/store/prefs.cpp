/*
 * Routes profile access to the store in use and adds to counts without overflow.
 */
#include "platform/store/prefs.h"

#include <algorithm>
#include <limits>

#include "platform/store/memory_store.h"

namespace outbreak {
namespace {

ProfileStore& ProcessMemoryStore() {
  static MemoryStore store;
  return store;
}

}  // namespace

ProfileStore* Prefs::current_ = nullptr;

// For example, 2000000000 plus 500000000 gives 2147483647.
int32_t Prefs::Saturated(int64_t value, int64_t amount) {
  constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  // Both sides are first brought into the range, so the 64-bit sum cannot overflow either.
  const int64_t sum = std::clamp(value, lowest, highest) + std::clamp(amount, 2 * lowest, 2 * highest);
  return static_cast<int32_t>(std::clamp(sum, lowest, highest));
}

// The returned value shows whether the sum was cut short.
int32_t Prefs::AddInt(std::string_view key, int64_t amount) {
  const int32_t stored = Saturated(GetInt(key), amount);
  SetInt(key, stored);
  return stored;
}

void Prefs::Use(ProfileStore* store) {
  current_ = store;
}

// Chosen anew at each call. Values written to the memory profile are not carried over when Use
// installs another store.
ProfileStore& Prefs::Store() {
  return current_ ? *current_ : ProcessMemoryStore();
}

}  // namespace outbreak
