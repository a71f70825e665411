// One frame of a fight: the arena scene of assets/ with a hundred zombies chasing the player as it
// walks round in circles, every one of them looking for it, closing in through the crowd and
// striking when in reach. Physics, navigation, brains, the player's motor and the follow camera
// all run; nothing is drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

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
constexpr int kZombies = 100;
constexpr float kTurnPerFrame = 1;  // degrees: a circle of some 4 m at a walk

void BM_ArenaFrame(benchmark::State& state) {
  SceneFiles::Install(AssetsFolder());
  Launch launch;
  Engine& engine = launch.engine();
  PhysicsWorld physics;
  engine.SetPhysics(&physics);
  NavWorld navigation;
  engine.LoadScene("Arena");
  for (int i = 0; i < 2; ++i) engine.Frame(kFrame);
  SceneObject* arena = engine.FindPath("/Arena");
  SceneObject* player = engine.FindPath("/Arena/Player");
  SceneObject* zombie = engine.FindTemplate("Zombie");
  if (!arena || !player || !zombie) {
    state.SkipWithError("the Arena scene of assets/ has no player or zombie");
    return;
  }
  // A grid over the near floor, one zombie every 2.5 m, the first of them on the far ledge.
  for (int i = 1; i < kZombies; ++i)
    engine.Copy(*zombie,
                Vec3(static_cast<float>(i % 11) * 2.5f - 12.5f, 0,
                     static_cast<float>(i / 11) * 2.5f - 10.0f),
                IdentityRotation(), arena);
  // The player lives through it all, and walks.
  player->GetComponent<HealthComponent>()->IsTakingDamage = false;
  auto* input = player->GetComponent<ThirdPersonInput>();
  input->Set("Vertical", 0.5f);
  for (int i = 0; i < 300; ++i) {
    input->CameraAngle += kTurnPerFrame;
    engine.Frame(kFrame);
  }
  for (auto _ : state) {
    input->CameraAngle += kTurnPerFrame;
    engine.Frame(kFrame);
  }
  int hunting = 0;
  for (EnemyBrain* brain : engine.FindComponentsOf<EnemyBrain>())
    hunting += brain->state() == EnemyBrain::State::Chasing ||
               brain->state() == EnemyBrain::State::Attacking;
  state.counters["hunting"] = hunting;
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
