// Value tweens: one frame with 1,000 running tweens, and the allocations such a frame makes
// (allocation_counter.cpp counts every one of the program).
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "platform/effects/tween.h"
#include "platform/engine/launch.h"

namespace outbreak {
namespace {

// 1,000 tweens that never end: moves in both spaces, turns and pulses, with every curve.
void BM_ThousandRunningTweens(benchmark::State& state) {
  Launch launch;
  Engine& engine = launch.engine();
  constexpr int kTweens = 1000;
  const TweenKind kinds[] = {TweenKind::move, TweenKind::rotate, TweenKind::scale};
  const EaseType eases[] = {EaseType::linear, EaseType::easeInOutCubic, EaseType::easeOutBack};
  SceneObject& holder = engine.CreateObject("Holder");
  for (int i = 0; i < kTweens; ++i) {
    SceneObject& o = engine.CreateObject("Prop", &holder);
    Tween::Start(o, {.kind = kinds[i % 3],
                     .to = {1, 2, 3},
                     .time = 1.5f + (i % 7) * 0.1f,
                     .easeType = eases[(i / 3) % 3],
                     .loopType = i % 2 ? LoopType::pingPong : LoopType::restart,
                     .space = i % 4 == 0 ? TweenSpace::world : TweenSpace::local});
  }
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  AllocationCounter::Start();
  for (auto _ : state) engine.Frame(1.0f / 60);
  const long long allocations = static_cast<long long>(AllocationCounter::Stop());
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
