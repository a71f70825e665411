// One frame of a running level: the gameplay scene of assets/, loaded the way the game loads
// it, with its timed level started, the player spawned and the coordinator, HUD, weapon buttons
// and status bars live. Headless: nothing is drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/allocation_counter.h"
#include "bench/bench_assets.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTwoMinuteLevel = 2;

void BM_LevelFrame(benchmark::State& state) {
  SceneFiles::Install(AssetsFolder());
  Launch launch;
  Engine& engine = launch.engine();
  Prefs::SetInt(keys::CurrentSelectedLevel, kTwoMinuteLevel);
  engine.LoadScene("GamePlay");
  // Activation, the level's first frame, and the frame in which the buttons it showed start.
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  GameStateManager* gsm = GameStateManager::instance;
  if (engine.sceneName() != "GamePlay" || !gsm || !gsm->currentPlayer || !gsm->timeCheck) {
    state.SkipWithError("the GamePlay scene of assets/ did not start its level");
    return;
  }
  // A clock that outlasts any run, so that every measured frame runs the timer step.
  gsm->minutes = 1e6f;
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocationCounter::Start();
    engine.Frame(kFrame);
    allocations += AllocationCounter::Stop();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
