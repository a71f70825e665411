#include "platform/store/prefs.h"

#include "platform/store/memory_store.h"

namespace outbreak {
namespace {

ProfileStore& ProcessMemoryStore() {
  static MemoryStore store;
  return store;
}

}  // namespace

ProfileStore* Prefs::current_ = nullptr;

void Prefs::Use(ProfileStore* store) {
  current_ = store;
}

ProfileStore& Prefs::Store() {
  return current_ ? *current_ : ProcessMemoryStore();
}

}  // namespace outbreak
