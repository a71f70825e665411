/*
 * Keeps the profile in a hash map, with lookups by string_view and a sorted copy on request.
 */
#include "platform/store/memory_store.h"

#include <algorithm>
#include <utility>

namespace outbreak {

// The pointer stays valid while other keys are written, until DeleteAll; writing the same key
// changes the value it points to.
const ProfileValue* MemoryStore::Find(std::string_view key) const {
  auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

void MemoryStore::Write(std::string_view key, ProfileValue value) {
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    found->second = std::move(value);
  } else {
    // Only a new key needs a string of its own.
    entries_.emplace(std::string(key), std::move(value));
  }
}

void MemoryStore::DeleteAll() {
  entries_.clear();
}

std::vector<ProfileEntry> MemoryStore::Entries() const {
  std::vector<ProfileEntry> entries;
  entries.reserve(entries_.size());
  for (const auto& [key, value] : entries_) entries.push_back({key, value});
  // The map has no fixed order; sorting makes the listing repeatable.
  std::sort(entries.begin(), entries.end(),
            [](const ProfileEntry& a, const ProfileEntry& b) { return a.key < b.key; });
  return entries;
}

}  // namespace outbreak
