// Two hundred zombies of the arena taking hits, dying and going back through the object pool, for
// 60 s of game time after a warm-up. The arena scene of assets/ runs whole: physics, navigation,
// the zombies' brains chasing the player, their health, hit zones, death rewards and drops. The
// benchmark stands in for the wave manager: it hands zombies out of the pool, hits them on their
// zones as the player's guns would, and returns each body to the pool when its health brings it
// back, five seconds after its death, taking a fresh one out in its place.
//
// Every heap allocation of the program is counted (allocation_counter.cpp replaces operator new):
// "allocs/frame" is their number per measured frame. With hunting:0 the zombies' brains and
// agents are switched off, which leaves the fight's own cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/bench_assets.h"
#include "bench/allocation_counter.h"
#include "enemies/character_health.h"
#include "enemies/object_pool.h"
#include "platform/engine/launch.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/enemy_brain.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kZombies = 200;
constexpr int kWarmUpFrames = 20 * 60;
constexpr int kMeasuredFrames = 60 * 60;
constexpr int kHitsPerFrame = 20;
constexpr float kShotDamage = 10;  // a weak gun: some twelve hits a zombie

struct Fight {
  Engine& engine;
  ObjectPool& pool;
  std::vector<Ref<SceneObject>> zombies;  // handed out, alive or dead
  std::vector<bool> wasDead;
  size_t next = 0;  // the next zombie to be hit
  long long deaths = 0, returns = 0;

  Vec3 Spot(size_t i) const {
    return Vec3(static_cast<float>(i % 12) * 2.2f - 12.1f, 0,
                static_cast<float>(i / 12 % 10) * 2.2f - 12.0f);
  }
  void HandOut(size_t i) {
    zombies[i] = Ref<SceneObject>(pool.GetObjectForType("Zombie", true, Spot(i)));
  }
  // One frame of the player's fire: a few hits on the zones of the living, head and body in turn.
  void Shoot() {
    for (int shot = 0; shot < kHitsPerFrame; ++shot) {
      SceneObject* zombie = zombies[next].get();
      next = (next + 1) % zombies.size();
      if (!zombie || !zombie->activeInHierarchy()) continue;
      auto* motor = zombie->GetComponent<CharacterMotor>();
      if (!motor || !motor->isAlive) continue;
      SceneObject* zone = zombie->Find(shot % 2 ? "Head" : "Body");
      Hit hit;
      hit.Damage = kShotDamage;
      hit.Target = Ref<SceneObject>(zone);
      zone->Send("OnHit", hit);
    }
  }
  // The wave's part: a body its health has brought back goes into the pool, and another comes out.
  void Collect() {
    for (size_t i = 0; i < zombies.size(); ++i) {
      SceneObject* zombie = zombies[i].get();
      if (!zombie) continue;
      const bool dead = zombie->GetComponent<CharacterHealth>()->IsDead();
      if (dead && !wasDead[i]) ++deaths;
      if (!dead && wasDead[i]) {
        pool.PoolObject(zombie);
        ++returns;
        HandOut(i);
      }
      wasDead[i] = dead;
    }
  }
  void Frame() {
    Shoot();
    engine.Frame(kFrame);
    Collect();
  }
};

void BM_ZombiesThroughThePool(benchmark::State& state) {
  SceneFiles::Install(AssetsFolder());
  Launch launch;
  Engine& engine = launch.engine();
  PhysicsWorld physics;
  engine.SetPhysics(&physics);
  NavWorld navigation;
  Prefs::SetInt(keys::CurrentSelectedLevel, 0);
  engine.LoadScene("Arena");
  engine.Frame(kFrame);
  SceneObject* zombie = engine.FindTemplate("Zombie");
  SceneObject* coin = engine.FindTemplate("MoneyReward");
  SceneObject* player = engine.FindPath("/Arena/Player");
  if (!zombie || !coin || !player) {
    state.SkipWithError("the Arena scene of assets/ has no player, zombie or money reward");
    return;
  }
  player->GetComponent<CharacterHealth>()->IsTakingDamage = false;
  // Without their brains and agents the zombies stand still: what is left is the fight's own
  // cost, health, zones, rewards, drops and the pool.
  const bool hunting = state.range(0) != 0;
  if (!hunting) {
    zombie->GetComponent<EnemyBrain>()->SetEnabled(false);
    zombie->GetComponent<NavMeshAgent>()->SetEnabled(false);
  }
  // A pool big enough for the whole fight and the bodies lying dead.
  SceneObject& holder = engine.CreateObject("Bench Pool");
  auto& pool = holder.AddComponent<ObjectPool>();
  pool.objectTemplates = {Ref<SceneObject>(zombie), Ref<SceneObject>(coin)};
  pool.amountToBuffer = {kZombies + kZombies / 2, 60};
  engine.Frame(kFrame);

  Fight fight{engine, pool, std::vector<Ref<SceneObject>>(kZombies), std::vector<bool>(kZombies)};
  for (size_t i = 0; i < static_cast<size_t>(kZombies); ++i) fight.HandOut(i);
  engine.Frame(kFrame);
  // Staggered, so that they do not all die and come back in the same frames.
  for (size_t i = 0; i < fight.zombies.size(); ++i) {
    auto* health = fight.zombies[i]->GetComponent<CharacterHealth>();
    health->Health = health->MaxHealth * static_cast<float>(i + 1) / kZombies;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) fight.Frame();
  // The engine's log keeps every line; it must not grow into the measurement's allocations.
  Log::Clear();

  const long long deathsBefore = fight.deaths, returnsBefore = fight.returns;
  AllocationCounter::Start();
  long long frames = 0;
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    fight.Frame();
    worst = std::max(
        worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count());
    ++frames;
  }
  state.counters["worst frame ms"] = worst;
  const long long allocated = static_cast<long long>(AllocationCounter::Stop());
  state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
  state.counters["deaths"] = static_cast<double>(fight.deaths - deathsBefore);
  state.counters["pool returns"] = static_cast<double>(fight.returns - returnsBefore);
  size_t alive = 0;
  size_t out = 0;
  for (auto& z : fight.zombies) {
    out += z && z->activeInHierarchy();
    alive += z && z->GetComponent<CharacterMotor>()->isAlive;
  }
  state.counters["out"] = static_cast<double>(out);
  state.counters["alive at end"] = static_cast<double>(alive);
}
BENCHMARK(BM_ZombiesThroughThePool)
    ->ArgName("hunting")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kMeasuredFrames);

}  // namespace
}  // namespace outbreak
