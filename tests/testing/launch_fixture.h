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
  // True when some log line since the start equals `line`.
  static bool Logged(const std::string& line);
};

}  // namespace outbreak
