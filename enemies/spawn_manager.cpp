/*
 * Steps through Waves using shared counters: StartNextWave resets them and starts SpawnWave, which
 * raises spawned_ and alive_ for each enemy, while EnemyDefeated lowers alive_ and moves on when
 * the wave is finished. The enemies are not watched from here, so progress depends on
 * EnemyDefeated being called once for each.
 */
#include "enemies/spawn_manager.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace outbreak {

void SpawnManager::OnStart() {
  currentWave_ = -1;
  lastWave_ = static_cast<int>(Waves.size()) - 1;
  StartNextWave();
}

void SpawnManager::StartNextWave() {
  ++currentWave_;
  // With no waves at all, lastWave_ is -1 and currentWave_ becomes 0, so the manager stops here at
  // once.
  if (currentWave_ > lastWave_) return;
  waveSize_ = Waves[static_cast<size_t>(currentWave_)].EnemiesPerWave;
  // Reset before the sequence starts, because its loop reads these counters.
  spawned_ = 0;
  alive_ = 0;
  StartSequence(SpawnWave());
}

Sequence SpawnManager::SpawnWave() {
  // A wave defeated while this sequence waits after its last enemy starts the next wave with a
  // sequence of its own; this one must not wake into that wave and copy its own template there.
  const int wave = currentWave_;
  const Ref<SceneObject> enemy = Waves[static_cast<size_t>(wave)].Enemy;
  while (wave == currentWave_ && spawned_ < waveSize_) {
    ++spawned_;
    ++alive_;
    const size_t points = SpawnPoints.size();
    const SceneObject* point =
        points ? SpawnPoints[static_cast<size_t>(Random::Range(0, static_cast<int>(points)))].get()
               : nullptr;
    if (enemy && point) {
      engine().Copy(*enemy, point->transform.position(), point->transform.rotation());
    } else {
      Log::Write("SpawnManager on " + object().Path() + ": wave " + std::to_string(currentWave_) +
                 (enemy ? " drew no spawn point" : " has no enemy template") +
                 "; that enemy is not copied");
    }
    co_await Wait(TimeBetweenEnemies);
  }
  co_await NextFrame();
}

void SpawnManager::EnemyDefeated() {
  --alive_;
  // Both tests are needed: in a wave of 3, killing the first two before the third appears gives
  // alive_ 0 but spawned_ 2, and the wave must go on.
  if (alive_ == 0 && spawned_ == waveSize_) StartNextWave();
}

void SpawnManager::Describe(Reflect<SpawnManager>& r) {
  r.about("Plays its waves in order: each wave's enemies are copied one by one at random spawn "
          "points, TimeBetweenEnemies apart, and the next wave starts once every enemy of this "
          "one was reported defeated (EnemyDefeated, bound in scene data)");
  r.field("Waves", &SpawnManager::Waves, "its waves, in order");
  r.field("SpawnPoints", &SpawnManager::SpawnPoints, "where its waves appear");
  r.field("TimeBetweenEnemies", &SpawnManager::TimeBetweenEnemies, "seconds");
  r.call("EnemyDefeated", &SpawnManager::EnemyDefeated);
}

OUTBREAK_COMPONENT(SpawnManager)

}  // namespace outbreak
