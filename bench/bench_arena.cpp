// One frame of a fight: the arena scene of assets/ with a horde of zombies (the argument: 100,
// 300 or 1,000) chasing the player as it walks round in circles, every one of them looking for
// it, closing in through the crowd and striking when in reach. Physics, navigation, brains, the
// player's motor and the follow camera all run; nothing is drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "bench/allocation_counter.h"
#include "bench/bench_assets.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/enemy_brain.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_input.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTurnPerFrame = 1;  // degrees: a circle of some 4 m at a walk
// The near floor the horde stands on, from its west edge and south of the player.
constexpr float kFloorWest = -12.5f, kFloorSouth = -10.0f, kFloorWidth = 27.5f;

void BM_ArenaFrame(benchmark::State& state) {
  const int zombies = static_cast<int>(state.range(0));
  SceneFiles::Install(AssetsFolder());
  Launch launch;
  Engine& engine = launch.engine();
  PhysicsWorld physics;
  engine.SetPhysics(&physics);
  NavWorld navigation(zombies + 8);
  engine.LoadScene("Arena");
  for (int i = 0; i < 2; ++i) engine.Frame(kFrame);
  SceneObject* arena = engine.FindPath("/Arena");
  SceneObject* player = engine.FindPath("/Arena/Player");
  SceneObject* zombie = engine.FindTemplate("Zombie");
  if (!arena || !player || !zombie) {
    state.SkipWithError("the Arena scene of assets/ has no player or zombie");
    return;
  }
  // A grid over the near floor, one zombie every 2.5 m for a hundred, closer for more; the first
  // of them on the far ledge.
  const int columns =
      std::max(11, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(zombies) * 1.1f))));
  const float spacing = std::min(2.5f, kFloorWidth / static_cast<float>(columns));
  for (int i = 1; i < zombies; ++i)
    engine.Copy(*zombie,
                Vec3(static_cast<float>(i % columns) * spacing + kFloorWest, 0,
                     static_cast<float>(i / columns) * spacing + kFloorSouth),
                IdentityRotation(), arena);
  // The player lives through it all, and walks.
  player->GetComponent<HealthComponent>()->IsTakingDamage = false;
  auto* input = player->GetComponent<ThirdPersonInput>();
  input->Set("Vertical", 0.5f);
  for (int i = 0; i < 300; ++i) {
    input->CameraAngle += kTurnPerFrame;
    engine.Frame(kFrame);
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    input->CameraAngle += kTurnPerFrame;
    AllocationCounter::Start();
    engine.Frame(kFrame);
    allocations += AllocationCounter::Stop();
  }
  int hunting = 0;
  for (EnemyBrain* brain : engine.FindComponentsOf<EnemyBrain>())
    hunting += brain->state() == EnemyBrain::State::Chasing ||
               brain->state() == EnemyBrain::State::Attacking;
  state.counters["hunting"] = hunting;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArenaFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
