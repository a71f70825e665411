#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/profile_store.h"

namespace outbreak {

// The game's one way to the player's profile. The program hands it the opened store at launch and
// tests hand it theirs; until then, or after Use(nullptr), a process-wide memory profile answers.
class Prefs {
 public:
  // Does not take ownership; the store must outlive its use here.
  static void Use(ProfileStore* store);
  static ProfileStore& Store();

  static int32_t GetInt(std::string_view key) { return Store().GetInt(key); }
  static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
  static std::string GetString(std::string_view key) { return Store().GetString(key); }
  static void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
  }
  static void DeleteAll() { Store().DeleteAll(); }
  // Adds to a stored count or balance (a negative amount takes away) and returns what is stored
  // now. The sum stops at the ends of the integer range: a balance edited by hand to the top
  // stays there instead of wrapping to a debt, and the other way round.
  static int32_t AddInt(std::string_view key, int64_t amount);
  // The same sum without a store, for values on their way to one.
  static int32_t Saturated(int64_t value, int64_t amount);

 private:
  static ProfileStore* current_;
};

}  // namespace outbreak
