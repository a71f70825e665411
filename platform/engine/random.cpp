#include "platform/engine/random.h"

#include <random>
#include <utility>

namespace outbreak {
namespace {
// The engine of std::mt19937 is fixed to the bit by the language; its distributions are not, so
// every range below is mapped from its raw 32-bit words by our own arithmetic, and a seed plays
// the same run with every standard library.
std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}

// A whole number in 0..span-1 (span >= 1), every value equally likely: words from the top of
// the generator's range that would favour the low values are drawn again.
uint32_t Below(uint64_t span) {
  constexpr uint64_t kWords = uint64_t{1} << 32;
  const uint64_t limit = kWords - kWords % span;
  uint64_t word = Generator()();
  while (word >= limit) word = Generator()();
  return static_cast<uint32_t>(word % span);
}
}  // namespace

void Random::Seed(uint32_t seed) {
  Generator().seed(seed);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(static_cast<int64_t>(a) + Below(span));
}

float Random::Range(float a, float b) {
  if (b < a) std::swap(a, b);
  // Draw on a 2^24 grid so that both ends can come out exactly.
  constexpr uint32_t kSteps = 1u << 24;
  const uint32_t step = Below(uint64_t{kSteps} + 1);
  return a + (b - a) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

float Random::Value() {
  return Range(0.0f, 1.0f);
}

}  // namespace outbreak
