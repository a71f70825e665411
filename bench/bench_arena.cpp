// One frame of a fight: the arena scene of assets/ with a horde of zombies (the argument: 100,
// 300, 1,000 or 3,000) chasing the player as it walks round in circles, every one of them looking
// for it, closing in through the crowd and striking when in reach. Physics, navigation, brains,
// the player's motor and the follow camera all run; nothing is drawn.
//
//   BM_ArenaFrame            the horde on the arena's own floor: one zombie every 2.5 m for a
//                            hundred, packed closer as it grows.
//   BM_ArenaConstantDensity  a floor that grows with the horde south of the arena, one zombie
//                            every 2.5 m whatever its size: the cost per zombie at one density.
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
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTurnPerFrame = 1;  // degrees: a circle of some 4 m at a walk
// The near floor the horde stands on, from its west edge and south of the player.
constexpr float kFloorWest = -12.5f, kFloorSouth = -10.0f, kFloorWidth = 27.5f;

constexpr float kSpacing = 2.5f;
constexpr float kFloorThickness = 0.5f;

// Walkable ground south of the arena's floor, `side` metres square, for the navigation mesh and
// the bodies alike.
void AddSouthField(Engine& engine, SceneObject& arena, float side) {
  SceneObject& field = engine.CreateObject("South Field", &arena);
  field.tag = "Floor";
  field.transform.localPosition = Vec3(0, -kFloorThickness / 2, kFloorSouth - side / 2);
  const Vec3 size(side, kFloorThickness, side);
  field.AddComponent<BoxCollider>().size = size;
  auto& source = field.AddComponent<NavMeshSource>();
  source.kind = NavSourceKind::Walkable;
  source.size = size;
}

void ArenaFight(benchmark::State& state, bool constantDensity) {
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
  // A grid, the first of them on the far ledge: over the near floor, one zombie every 2.5 m for
  // a hundred and closer for more; or at 2.5 m over a field that grows with them.
  int columns =
      std::max(11, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(zombies) * 1.1f))));
  float spacing = std::min(kSpacing, kFloorWidth / static_cast<float>(columns));
  float west = kFloorWest, south = kFloorSouth;
  if (constantDensity) {
    columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(zombies))));
    spacing = kSpacing;
    const float side = static_cast<float>(columns) * kSpacing + 2 * kSpacing;
    AddSouthField(engine, *arena, side);
    west = -side / 2 + kSpacing;
    south = kFloorSouth - side + kSpacing;
    engine.Frame(kFrame);  // the mesh is built again with the field
  }
  for (int i = 1; i < zombies; ++i)
    engine.Copy(*zombie,
                Vec3(static_cast<float>(i % columns) * spacing + west, 0,
                     static_cast<float>(i / columns) * spacing + south),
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

void BM_ArenaFrame(benchmark::State& state) {
  ArenaFight(state, false);
}
void BM_ArenaConstantDensity(benchmark::State& state) {
  ArenaFight(state, true);
}
BENCHMARK(BM_ArenaFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArenaConstantDensity)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
