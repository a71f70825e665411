/*
 * Folds the scene tree and the profile into one 64-bit number. Objects are visited depth first,
 * parent before children, and the profile entries follow. Each byte is mixed into the running
 * hash, so the order of visits counts as much as the values.
 */
#include "platform/session/world_hash.h"

#include <cstring>
#include <string_view>
#include <variant>

#include "platform/engine/engine.h"
#include "platform/kit/health_component.h"
#include "platform/store/profile_store.h"

namespace outbreak {

namespace {

// FNV-1a over the bytes, 64 bits.
class Fingerprint {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  // The length goes in first to keep neighbouring texts apart: "ab" then "c" must not hash like
  // "a" then "bc".
  void Text(std::string_view text) {
    const uint64_t size = text.size();
    Bytes(&size, sizeof size);
    Bytes(text.data(), text.size());
  }
  template <class T>
  void Number(T value) {
    // Hashes the value's raw bytes, so T must have no padding. Floats compare by bits: 0.0 and
    // -0.0 give different hashes.
    Bytes(&value, sizeof value);
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

void Visit(const SceneObject& object, Fingerprint& print) {
  // Returning here leaves out the whole subtree, not just this object.
  if (!object.activeInHierarchy()) return;
  print.Text(object.name);
  const Vec3 at = object.transform.position();
  print.Number(at.x);
  print.Number(at.y);
  print.Number(at.z);
  for (const HealthComponent* health : object.GetComponents<HealthComponent>()) {
    print.Number(health->Health);
    print.Number(health->MaxHealth);
  }
  for (const auto& child : object.children()) Visit(*child, print);
}

void VisitProfile(const ProfileStore& profile, Fingerprint& print) {
  for (const ProfileEntry& entry : profile.Entries()) {
    print.Text(entry.key);
    if (const int32_t* number = std::get_if<int32_t>(&entry.value))
      print.Number(*number);
    else
      print.Text(std::get<std::string>(entry.value));
  }
}

}  // namespace

uint64_t WorldHash(const Engine& engine, const ProfileStore& profile) {
  Fingerprint print;
  for (const auto& root : engine.roots()) Visit(*root, print);
  VisitProfile(profile, print);
  return print.value();
}

uint64_t ProfileHash(const ProfileStore& profile) {
  Fingerprint print;
  VisitProfile(profile, print);
  return print.value();
}

}  // namespace outbreak
