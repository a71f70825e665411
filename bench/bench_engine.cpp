// Engine hot paths: frame dispatch per component and a sequence resume.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/launch.h"

namespace outbreak {
namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  void OnFrame() override { ++ticks; }
};

class Idle : public Component {};

// Per OnFrame call: 10,000 components with a trivial frame hook, plus as many without one.
void BM_FrameDispatchPerComponent(benchmark::State& state) {
  Launch launch;
  Engine& engine = launch.engine();
  constexpr int kComponents = 10000;
  for (int i = 0; i < kComponents; ++i) {
    SceneObject& o = engine.CreateObject("t");
    o.AddComponent<Ticker>();
    o.AddComponent<Idle>();
  }
  engine.Frame(1.0f / 60);
  for (auto _ : state) engine.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * kComponents);
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kComponents,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatchPerComponent)->Unit(benchmark::kMicrosecond);

class Looper : public Component {
 public:
  Sequence Loop() {
    for (;;) co_await NextFrame();
  }
};

// Per resume: 10,000 sequences that each wait for the next frame, again and again.
void BM_SequenceResume(benchmark::State& state) {
  Launch launch;
  Engine& engine = launch.engine();
  constexpr int kSequences = 10000;
  for (int i = 0; i < kSequences; ++i) {
    auto& l = engine.CreateObject("l").AddComponent<Looper>();
    l.StartSequence(l.Loop());
  }
  engine.Frame(1.0f / 60);
  for (auto _ : state) engine.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * kSequences);
  state.counters["ns_per_resume"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kSequences,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SequenceResume)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
