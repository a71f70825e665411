// The heads-up display of a running level with 50 enemies on screen: the gameplay scene of
// assets/ with its level started, and 50 zombies standing in front of the follow camera with
// their capsules in the physics world, so that every one is tested for sight and gets a bar.
// Measured: the after-frame phase of a frame (enemy markers, player and enemy health bars, the
// follow camera), and the live sequences of the checkpoint arrow over a long run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/bench_assets.h"
#include "levelplay/enemy_display_manager.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/actor.h"
#include "platform/kit/health_component.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 50;

// Ten abreast and five deep, 8 to 24 m ahead of the player, all inside the picture.
void PlaceEnemies(Engine& engine, Vec3 player) {
  for (int k = 0; k < kEnemies; ++k) {
    SceneObject& zombie = engine.CreateObject("Zombie");
    zombie.tag = "Enemies";
    zombie.transform.localPosition = player + Vec3(static_cast<float>(k % 10 - 5) * 1.2f, 0,
                                                   8.0f + static_cast<float>(k / 10) * 4);
    zombie.AddComponent<Actor>().Side = 1;
    zombie.AddComponent<HealthComponent>();
    auto& capsule = zombie.AddComponent<CapsuleCollider>();
    capsule.center = Vec3(0, 0.9f, 0);
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    zombie.AddComponent<Rigidbody>().isKinematic = true;
  }
}

void BM_HudAfterFrame50Enemies(benchmark::State& state) {
  SceneFiles::Install(AssetsFolder());
  Launch launch;
  Engine& engine = launch.engine();
  PhysicsWorld physics;
  engine.SetPhysics(&physics);
  Prefs::SetInt(keys::CurrentSelectedLevel, 0);
  engine.LoadScene("GamePlay");
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  GameStateManager* gsm = GameStateManager::instance;
  auto* markers = engine.FindComponent<EnemyDisplayManager>();
  if (!gsm || !gsm->currentPlayer || !markers) {
    state.SkipWithError("the GamePlay scene of assets/ did not start its level with its HUD");
    return;
  }
  PlaceEnemies(engine, gsm->currentPlayer->transform.position());
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  size_t bars = 0;
  for (Actor* actor : Actor::Living()) bars += markers->BarOf(actor->object()) ? 1 : 0;
  if (bars != kEnemies) {
    state.SkipWithError("not every enemy in front of the camera got its bar");
    return;
  }
  const size_t afterFrame = static_cast<size_t>(FramePhase::AfterFrame);
  const double before = engine.timings().seconds[afterFrame];
  const int64_t frames = engine.timings().frames;
  for (auto _ : state) engine.Frame(kFrame);
  const double spent = engine.timings().seconds[afterFrame] - before;
  const double counted = static_cast<double>(engine.timings().frames - frames);
  state.counters["after_frame_us"] = counted > 0 ? spent / counted * 1e6 : 0;
  state.counters["bars"] = static_cast<double>(bars);
}
BENCHMARK(BM_HudAfterFrame50Enemies)->Unit(benchmark::kMicrosecond);

// The checkpoint arrow over a minute of play with the player there from the start: the live
// sequences of the whole scene at the end, against the 90 waits a sequence per frame would hold.
void BM_PointArrowLiveSequences(benchmark::State& state) {
  SceneFiles::Install(AssetsFolder());
  for (auto _ : state) {
    state.PauseTiming();
    Launch launch;
    Engine& engine = launch.engine();
    Prefs::SetInt(keys::CurrentSelectedLevel, 0);
    engine.LoadScene("GamePlay");
    for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
    const size_t atStart = engine.scheduler().liveSequences();
    state.ResumeTiming();
    for (int i = 0; i < 60 * 60; ++i) engine.Frame(kFrame);
    state.PauseTiming();
    state.counters["live_sequences_at_start"] = static_cast<double>(atStart);
    state.counters["live_sequences_after_60s"] =
        static_cast<double>(engine.scheduler().liveSequences());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PointArrowLiveSequences)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace outbreak
