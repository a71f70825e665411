// Physics hot paths: one step of a busy level and a burst of gun rays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/allocation_counter.h"
#include "platform/engine/engine.h"
#include "platform/engine/launch.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace outbreak {
namespace {

// 2,000 static boxes (a floor of tiles and pillars standing on it) and 500 dynamic balls rolling
// over the tiles among the pillars, without gravity so that they keep going.
class BusyLevel {
 public:
  static constexpr int kStatics = 2000;
  static constexpr int kBodies = 500;

  BusyLevel() {
    engine.SetPhysics(&world);
    for (int i = 0; i < kStatics; ++i) {
      const float x = static_cast<float>(i % 40) * 5.0f, z = static_cast<float>(i / 40 % 25) * 5.0f;
      SceneObject& o = engine.CreateObject("static");
      o.SetActive(false);
      auto& box = o.AddComponent<BoxCollider>();
      if (i < kStatics / 2) {
        o.transform.localPosition = Vec3(x, -0.5f, z);
        box.size = Vec3(5.0f, 1.0f, 5.0f);
      } else {
        o.transform.localPosition = Vec3(x + 2.5f, 1.0f, z + 2.5f);
        box.size = Vec3(0.5f, 2.0f, 0.5f);
      }
      o.SetActive(true);
    }
    // Put in place before they join, as template copies are.
    for (int i = 0; i < kBodies; ++i) {
      SceneObject& o = engine.CreateObject("ball");
      o.SetActive(false);
      o.AddComponent<SphereCollider>();
      balls.push_back(&o.AddComponent<Rigidbody>());
      balls.back()->useGravity = false;
    }
    Kick();
    for (Rigidbody* ball : balls) ball->object().SetActive(true);
  }

  // Every ball back to its start, rolling again.
  void Kick() {
    for (int i = 0; i < kBodies; ++i) {
      balls[i]->transform().SetPosition(Vec3(static_cast<float>(i % 25) * 8.0f + 1.0f, 0.5f,
                                             static_cast<float>(i / 25) * 6.0f + 1.0f));
      balls[i]->SetVelocity(Vec3(i % 2 ? 3.0f : -3.0f, 0.0f, i % 3 ? 2.0f : -2.0f));
    }
  }

  // Balls still rolling: the step measured is one of a level in motion, not one gone to sleep.
  double Moving() const {
    int n = 0;
    for (const Rigidbody* b : balls) n += glm::length(b->velocity()) > 0.1f;
    return n;
  }

  Launch launch;
  Engine& engine = launch.engine();
  PhysicsWorld world;
  std::vector<Rigidbody*> balls;
};

void BM_PhysicsStep500Bodies2000Statics(benchmark::State& state) {
  BusyLevel level;
  int64_t steps = 0;
  double moving = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    // Balls stop as they run into pillars; every 50 steps they are set rolling again.
    if (++steps % 50 == 0) {
      state.PauseTiming();
      moving += level.Moving();
      level.Kick();
      state.ResumeTiming();
    }
    AllocationCounter::Start();
    level.world.Step(kFixedStep);
    level.world.DeliverEvents();
    allocations += AllocationCounter::Stop();
  }
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["moving_before_kick"] = steps >= 50 ? moving / static_cast<double>(steps / 50) : 0;
}
BENCHMARK(BM_PhysicsStep500Bodies2000Statics)->Unit(benchmark::kMillisecond);

// 1,000 rays per iteration, fanned out across the level from head height, as long as the argument:
// a zombie's look ahead (10) or a rifle shot (100).
void BM_Raycast1000(benchmark::State& state) {
  const float length = static_cast<float>(state.range(0));
  BusyLevel level;
  for (int i = 0; i < 10; ++i) level.world.Step(kFixedStep);
  int hits = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    AllocationCounter::Start();
    for (int i = 0; i < 1000; ++i) {
      const float angle = static_cast<float>(i) * 0.0063f;
      RaycastHit hit;
      hits += Physics::Raycast(Vec3(100.0f, 1.5f, 60.0f),
                               Vec3(std::cos(angle), -0.05f, std::sin(angle)), length, &hit);
    }
    allocations += AllocationCounter::Stop();
  }
  benchmark::DoNotOptimize(hits);
  state.counters["allocs_per_ray"] = benchmark::Counter(static_cast<double>(allocations) / 1000,
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast1000)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace outbreak
