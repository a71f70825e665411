#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace outbreak {

// A profile entry holds exactly one value; writing the other kind under the same key replaces it.
using ProfileValue = std::variant<int32_t, std::string>;

struct ProfileEntry {
  std::string key;
  ProfileValue value;
};

// The player's profile: signed 32-bit integers and strings by key. A key never written reads 0 as
// an integer and "" as a string, and so does a key that holds the other kind of value.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // The entry under `key`, or null. The pointer is good until the next write.
  virtual const ProfileValue* Find(std::string_view key) const = 0;
  virtual void Write(std::string_view key, ProfileValue value) = 0;
  virtual void DeleteAll() = 0;
  // Every entry, sorted by key.
  virtual std::vector<ProfileEntry> Entries() const = 0;

  int32_t GetInt(std::string_view key) const {
    const ProfileValue* value = Find(key);
    const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
    return number ? *number : 0;
  }
  std::string GetString(std::string_view key) const {
    const ProfileValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
  }
  bool HasInt(std::string_view key) const {
    const ProfileValue* value = Find(key);
    return value && std::holds_alternative<int32_t>(*value);
  }
  bool HasString(std::string_view key) const {
    const ProfileValue* value = Find(key);
    return value && std::holds_alternative<std::string>(*value);
  }
  void SetInt(std::string_view key, int32_t value) { Write(key, value); }
  void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
};

}  // namespace outbreak
