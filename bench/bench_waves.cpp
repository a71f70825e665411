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

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/bench_assets.h"
#include "enemies/character_health.h"
#include "enemies/enemy_manager.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/launch.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/third_person_input.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSlots = 100;
constexpr int kPoolZombies = 2 * kSlots + 20;
constexpr int kFramesPerKill = 30;
constexpr float kTurnPerFrame = 1;  // degrees: a circle of some 4 m at a walk
constexpr int kEndlessRunning = 100;
constexpr int kEndlessLevel = 9;

template <class T>
T* FindEvenInactive(Engine& engine) {
  for (Component* c : engine.FindComponents(TypeOf<T>(), true)) return static_cast<T*>(c);
  return nullptr;
}

// The endless level's manager, among the managers of every story level (inactive until their
// level is shown, and some of them spawning without end too).
EnemyManager* EndlessManager(Engine& engine) {
  SceneObject* waves = engine.FindPath("/Levels/Level9/Enemies/EndlessWaves");
  return waves ? waves->GetComponent<EnemyManager>() : nullptr;
}

// The first living zombie of the manager's list, or nullptr.
CharacterHealth* LivingZombie(const EnemyManager& manager) {
  for (const auto& zombie : manager.ZombieDebugList) {
    auto* health = zombie ? zombie->GetComponent<CharacterHealth>() : nullptr;
    if (health && !health->IsDead()) return health;
  }
  return nullptr;
}

int Living(const EnemyManager& manager) {
  int n = 0;
  for (const auto& zombie : manager.ZombieDebugList) {
    auto* health = zombie ? zombie->GetComponent<CharacterHealth>() : nullptr;
    n += health && !health->IsDead();
  }
  return n;
}

// The endless level of GamePlay, started with a wave manager of kSlots slots and a pool to match.
bool StartEndlessLevel(benchmark::State& state, Launch& launch, EnemyManager** out) {
  SceneFiles::Install(AssetsFolder());
  Engine& engine = launch.engine();
  Prefs::SetInt(keys::UnlimitedLevel, kEndlessRunning);
  Prefs::SetInt(keys::CurrentSelectedLevel, kEndlessLevel);
  Prefs::SetInt(keys::IsUpdated, 1);
  engine.LoadScene("GamePlay");
  engine.Frame(kFrame);  // the scene comes in at the end of this frame; nothing has started yet
  auto* pool = FindEvenInactive<ObjectPool>(engine);
  auto* manager = EndlessManager(engine);
  const SceneObject* wave =
      manager && !manager->enemyZomie.empty() ? manager->enemyZomie.front().get() : nullptr;
  size_t kind = 0;
  while (pool && wave && kind < pool->objectTemplates.size() &&
         pool->objectTemplates[kind].get() != wave)
    ++kind;
  if (!pool || !wave || kind >= pool->amountToBuffer.size()) {
    state.SkipWithError("the GamePlay scene of assets/ has no endless wave manager or pool");
    return false;
  }
  pool->amountToBuffer[kind] = kPoolZombies;
  // The level keeps only its first dozen out at a time; here all of them hunt.
  manager->wantOptimized = false;
  // A grid of slots on the ground ahead of the player, 1.2 m by 1.5 m.
  manager->enemyZomie.resize(kSlots, manager->enemyZomie.front());
  manager->zombiesPositions.clear();
  for (int i = 0; i < kSlots; ++i) {
    SceneObject& point = engine.CreateObject("Slot" + std::to_string(i), &manager->object());
    point.transform.localPosition = Vec3(-5.4f + 1.2f * static_cast<float>(i % 10), 0,
                                         12.0f + 1.5f * static_cast<float>(i / 10));
    manager->zombiesPositions.emplace_back(&point);
  }
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  if (!GameStateManager::instance || !GameStateManager::instance->currentPlayer ||
      manager->ZombieDebugList.size() != kSlots) {
    state.SkipWithError("the endless level did not start with a full wave");
    return false;
  }
  *out = manager;
  return true;
}

void EndlessWaves(benchmark::State& state, bool killing) {
  Launch launch;
  Engine& engine = launch.engine();
  PhysicsWorld physics;
  engine.SetPhysics(&physics);
  NavWorld navigation;
  EnemyManager* manager = nullptr;
  if (!StartEndlessLevel(state, launch, &manager)) return;
  SceneObject* player = GameStateManager::instance->currentPlayer.get();
  player->GetComponent<HealthComponent>()->IsTakingDamage = false;
  auto* input = player->GetComponent<ThirdPersonInput>();
  input->AutoShoot = false;
  input->Set("Vertical", 0.5f);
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
