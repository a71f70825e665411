#include "platform/engine/random.h"

#include <random>

namespace outbreak {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}
}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(Generator());
}

float Random::Range(float a, float b) {
  if (b < a) std::swap(a, b);
  // Draw on a 2^24 grid so that both ends can come out exactly.
  constexpr uint32_t kSteps = 1u << 24;
  uint32_t step = std::uniform_int_distribution<uint32_t>(0, kSteps)(Generator());
  return a + (b - a) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace outbreak
