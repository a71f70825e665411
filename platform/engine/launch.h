#pragma once
// One run of the game: a fresh engine, class-wide state back to its initial values, the profile
// store in use, the random generator seeded. Tests start one each.
#include <cstdint>
#include <memory>

#include "platform/engine/engine.h"

namespace outbreak {

class ProfileStore;

struct LaunchOptions {
  ProfileStore* store = nullptr;  // not owned; nullptr: a fresh memory store
  uint32_t seed = 1;
};

class Launch {
 public:
  explicit Launch(const LaunchOptions& options = {});
  ~Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  Engine& engine() { return *engine_; }
  ProfileStore& store() { return *store_; }

  // Runs frames of a fixed length: n of them, or until `seconds` of real time have passed.
  void Frames(int n, float frameSeconds = 1.0f / 60.0f);
  void RunFor(double seconds, float frameSeconds = 1.0f / 60.0f);

 private:
  std::unique_ptr<ProfileStore> ownStore_;
  ProfileStore* store_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

}  // namespace outbreak
