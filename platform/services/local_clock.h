#pragma once
// The local clock: the wall-clock time of the device's own zone, which reward timers compare
// with times stored in the profile. It runs in real time; scenario scripts set it
// (`clock set 2026-12-24T10:00:00`), after which it stands still and moves only when advanced
// (`clock advance 3600`), so a countdown of hours can be tested in a few frames.
#include <chrono>
#include <string>
#include <string_view>

namespace outbreak {

// A local wall-clock time, counted from 1970-01-01 00:00 of the local calendar (no zone).
using WallTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

class LocalClock {
 public:
  static WallTime Now();
  // The clock stands at `time` from now on (log: "clock: set 2026-12-24T10:00:00").
  static void Set(WallTime time);
  // The same without a line in the log: a replay stands the clock where the recorded run read it,
  // frame after frame.
  static void Hold(WallTime time);
  // Moves the clock on, whether set or running (log: "clock: advance 3600 s").
  static void Advance(std::chrono::milliseconds by);
  static void ResetClassState();

  // "YYYY-MM-DDTHH:MM:SS".
  static std::string Format(WallTime time);
  // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a blank may stand for the T);
  // false for anything else or a date that does not exist.
  static bool Parse(std::string_view text, WallTime* out);
};

}  // namespace outbreak
