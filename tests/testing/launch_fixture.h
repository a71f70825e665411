#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/launch.h"
#include "platform/engine/log.h"

namespace outbreak {

// A fresh launch with a memory profile, stepped at a fixed frame time.
class LaunchFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  Launch launch;
  Engine& engine = launch.engine();

  void Frames(int n) { launch.Frames(n, kFrame); }
  void RunFor(double seconds) { launch.RunFor(seconds, kFrame); }
  // Runs frames until `done` holds or `seconds` of game time have passed; true if it held.
  template <class Fn>
  bool RunUntil(Fn&& done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  // Distance on the ground plane, ignoring height.
  static float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
  // True when some log line since the start equals `line`.
  static bool Logged(const std::string& line);
};

}  // namespace outbreak
