// The endless level's refill loop with a hundred zombies out: the GamePlay scene of assets/ with
// the endless level running, its wave manager given a hundred spawn slots on the farmyard's
// ground, a pool to match and its limit of a dozen out at a time lifted. The player walks round
// in circles, never hurt, so the zombies keep chasing it. Physics, navigation, brains, health and
// the wave manager all run; nothing is drawn.
//
//   BM_EndlessWavesChasing   a hundred zombies out and chasing, none dying.
//   BM_WaveManagerReport     the manager alone: a body reported back and a frame per iteration,
//                            on copies that carry the game's health and nothing else.
//   BM_EndlessWavesRefill    one zombie killed every half second: each death pays, drops its
//                            reward, comes back five seconds later through EnemyDeath, and once
//                            ten or fewer are left a full wave of a hundred refills the list.
//
// "allocs/frame" counts every heap allocation of the measured frames (operator new is replaced
// in allocation_counter.cpp); "alive" is the mean number of living zombies over them; "log
// lines/frame" the engine-log lines they wrote, each of which allocates.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "bench/endless_level.h"
#include "enemies/character_health.h"
#include "enemies/enemy_manager.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/launch.h"
#include "platform/engine/log.h"
#include "platform/kit/third_person_input.h"
#include "platform/session/game_session.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSlots = 100;
constexpr int kPoolZombies = 2 * kSlots + 20;
constexpr int kFramesPerKill = 30;
constexpr float kTurnPerFrame = 1;  // degrees: a circle of some 4 m at a walk
constexpr int kEndlessLevel = 9;

void EndlessWaves(benchmark::State& state, bool killing) {
  GameSession session;
  Engine& engine = session.engine();
  std::string error;
  EnemyManager* manager = StartEndlessLevel(engine, kSlots, &error);
  if (!manager) {
    state.SkipWithError(error.c_str());
    return;
  }
  ThirdPersonInput* input = WalkingUnhurtHero();
  int frame = 0;
  auto step = [&] {
    input->CameraAngle += kTurnPerFrame;
    if (killing && ++frame % kFramesPerKill == 0)
      if (CharacterHealth* victim = LivingZombie(*manager)) victim->Deal(1e9f);
    engine.Frame(kFrame);
  };
  // Until the zombies are all on the hunt and, when killing, the loop has turned once.
  for (int i = 0; i < 600; ++i) step();
  Log::Clear();
  AllocationCounter::Start();
  int64_t living = 0, frames = 0;
  for (auto _ : state) {
    step();
    living += Living(*manager);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCounter::Stop()) / static_cast<double>(frames);
  state.counters["alive"] = static_cast<double>(living) / static_cast<double>(frames);
  state.counters["log lines/frame"] =
      static_cast<double>(Log::Lines().size()) / static_cast<double>(frames);
}

// The wave manager's own share: each iteration reports one body back (EnemyDeath) and runs a
// frame; every ninetieth report leaves ten and brings a wave of a hundred. The copies carry the
// game's health and nothing else, so neither bodies, agents nor brains add to it.
void BM_WaveManagerReport(benchmark::State& state) {
  Launch launch;
  Engine& engine = launch.engine();
  Prefs::SetInt(keys::CurrentSelectedLevel, kEndlessLevel);
  SceneObject& bare = engine.CreateDetached("Bare");
  bare.AddComponent<CharacterHealth>();
  engine.AddTemplate("Bare", bare);
  SceneObject& poolObject = engine.CreateObject("Pool");
  auto& pool = poolObject.AddComponent<ObjectPool>();
  pool.objectTemplates.emplace_back(&bare);
  pool.amountToBuffer = {kPoolZombies};
  engine.Frame(kFrame);
  SceneObject& waves = engine.CreateObject("Waves");
  waves.SetActive(false);
  auto& manager = waves.AddComponent<EnemyManager>();
  manager.SpawnUnlimetedZombie = true;
  manager.enemyZomie.assign(kSlots, Ref<SceneObject>(&bare));
  for (int i = 0; i < kSlots; ++i)
    manager.zombiesPositions.emplace_back(&engine.CreateObject("Slot", &waves));
  waves.SetActive(true);
  engine.Frame(kFrame);
  // Every copy of the pool has its first life (and start step) behind it.
  for (int i = 0; i < 3 * kSlots; ++i) {
    manager.EnemyDeath(manager.ZombieDebugList.front().get());
    engine.Frame(kFrame);
  }
  AllocationCounter::Start();
  int64_t reports = 0;
  for (auto _ : state) {
    manager.EnemyDeath(manager.ZombieDebugList.front().get());
    engine.Frame(kFrame);
    ++reports;
  }
  state.counters["allocs/report"] =
      static_cast<double>(AllocationCounter::Stop()) / static_cast<double>(reports);
}

void BM_EndlessWavesChasing(benchmark::State& state) {
  EndlessWaves(state, false);
}
void BM_EndlessWavesRefill(benchmark::State& state) {
  EndlessWaves(state, true);
}
BENCHMARK(BM_WaveManagerReport);
BENCHMARK(BM_EndlessWavesChasing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndlessWavesRefill)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace outbreak
