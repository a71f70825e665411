#pragma once
#include <cstdint>

namespace outbreak {

// The clock of a launch. Game time runs at the time scale; pausing sets the scale to 0.0000001,
// never 0, so everything that counts game time stands still.
struct TimeState {
  double time = 0;          // game time at the start of this frame
  double unscaledTime = 0;  // real time at the start of this frame
  float delta = 0;          // game seconds of this frame (the fixed step inside physics steps)
  float unscaledDelta = 0;
  float timeScale = 1;
  int64_t frame = 0;
  bool inPhysicsStep = false;
};

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kPausedTimeScale = 0.0000001f;

// The running launch's clock, for code that is not a component.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
};

}  // namespace outbreak
