#pragma once

namespace outbreak {

// The level's kill count, as the characters' health components keep it. Those live in a
// subsystem built on this one, so they hand in a way to read the count when their library loads.
class LevelKillCount {
 public:
  // `source` writes the count and returns true, or returns false while no count is kept.
  using Source = bool (*)(int* count);
  static void SetSource(Source source);
  // False, and `count` untouched, while no count is kept.
  static bool Read(int* count);
};

}  // namespace outbreak
