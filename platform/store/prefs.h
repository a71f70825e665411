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

 private:
  static ProfileStore* current_;
};

}  // namespace outbreak
