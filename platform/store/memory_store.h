#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/profile_store.h"

namespace outbreak {

// A profile that lives only as long as the process: the store of tests, the fallback when the
// profile file cannot be used, and the read mirror of the file-backed store.
class MemoryStore final : public ProfileStore {
 public:
  const ProfileValue* Find(std::string_view key) const override;
  void Write(std::string_view key, ProfileValue value) override;
  void DeleteAll() override;
  std::vector<ProfileEntry> Entries() const override;

 private:
  // Transparent hashing lets a read by string_view or literal look up without building a string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };

  std::unordered_map<std::string, ProfileValue, KeyHash, std::equal_to<>> entries_;
};

}  // namespace outbreak
