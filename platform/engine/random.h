#pragma once
#include <cstdint>

namespace outbreak {

// The one seeded generator of a launch.
class Random {
 public:
  static void Seed(uint32_t seed);
  // An integer in a..b-1; a when the range is empty.
  static int Range(int a, int b);
  // A real in a..b, both ends included.
  static float Range(float a, float b);
  // A real in 0..1, both ends included.
  static float Value();
};

}  // namespace outbreak
