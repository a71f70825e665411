/*
 * Runs the pattern chosen by spawnType once a frame, with SpawnOne doing the copying for all of
 * them. OnStart has to come first, since it draws the identifier and fills the template table.
 * numEnemy_ falls with reported deaths, while spawnedEnemy_ only rises. In the two wave patterns
 * waveSpawn_ is the gate: StartWave opens it and a full wave closes it.
 */
#include "enemies/spawner.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace outbreak {

namespace {
// The identifier is an integer from 1 to 499.
constexpr int kFirstID = 1;
constexpr int kIDsEnd = 500;
}  // namespace

void Spawner::OnStart() {
  spawnID_ = Random::Range(kFirstID, kIDsEnd);
  // The enum value is the index into a four-entry array; a further level needs a larger array and
  // its own line here, or SpawnOne finds no template for it.
  templates_[static_cast<size_t>(EnemyLevels::Easy)] = EasyEnemy;
  templates_[static_cast<size_t>(EnemyLevels::Boss)] = BossEnemy;
  templates_[static_cast<size_t>(EnemyLevels::Medium)] = MediumEnemy;
  templates_[static_cast<size_t>(EnemyLevels::Hard)] = HardEnemy;
}

void Spawner::OnFrame() {
  if (!Spawn) return;
  switch (spawnType) {
    case SpawnTypes::Normal:
      // With totalEnemy 10, a reported death takes the count to 9 and the next frame copies a
      // replacement.
      if (numEnemy_ < totalEnemy) SpawnOne();
      break;
    case SpawnTypes::Once:
      // Deaths do not lower spawnedEnemy_, so the dead are not replaced, and switching Spawn on
      // again after the total is reached brings no more.
      if (spawnedEnemy_ < totalEnemy)
        SpawnOne();
      else
        Spawn = false;
      break;
    case SpawnTypes::Wave:
      // A new wave only once every enemy of the last one was reported dead.
      if (numWaves_ > totalWaves) break;
      // With totalEnemy 3, the first frame only opens the gate, the next three copy one enemy
      // each, and the third copy closes it until deaths bring the count back to 0.
      if (waveSpawn_) SpawnOne();
      if (numEnemy_ == 0) StartWave();
      if (numEnemy_ == totalEnemy) waveSpawn_ = false;
      break;
    case SpawnTypes::TimedWave:
      if (numWaves_ > totalWaves) {
        Spawn = false;
        break;
      }
      // The clock runs only while Spawn is true, and the first wave also waits the full waveTimer.
      timeTillWave_ += engine().time().delta;
      if (waveSpawn_) SpawnOne();
      if (timeTillWave_ >= waveTimer) {
        timeTillWave_ = 0;
        StartWave();
        // Survivors of the previous wave take no places in the new one.
        numEnemy_ = 0;
      }
      if (numEnemy_ >= totalEnemy) waveSpawn_ = false;
      break;
  }
}

void Spawner::StartWave() {
  waveSpawn_ = true;
  ++numWaves_;
}

void Spawner::SpawnOne() {
  const auto level = static_cast<size_t>(enemyLevel);
  SceneObject* original = level < templates_.size() ? templates_[level].get() : nullptr;
  if (!original) {
    // Said once: the pattern asks again every frame.
    if (!toldMissing_)
      Log::Write("Spawner on " + object().Path() +
                 ": no enemy template for its level; nothing spawns");
    toldMissing_ = true;
    return;
  }
  SceneObject& enemy = engine().Copy(*original, transform().position(), IdentityRotation());
  enemy.Send("setName", Value(spawnID_));
  // Counted only after a copy was made; a missing template returns above and leaves both counts
  // alone.
  ++numEnemy_;
  ++spawnedEnemy_;
}

void Spawner::killEnemy(int sID) {
  if (sID == spawnID_) --numEnemy_;
}

void Spawner::enableSpawner(int sID) {
  if (sID == spawnID_) Spawn = true;
}

void Spawner::disableSpawner(int sID) {
  if (sID == spawnID_) Spawn = false;
}

void Spawner::Describe(Reflect<Spawner>& r) {
  r.about("A point of the level that copies one enemy template, chosen by difficulty, into the "
          "scene at its own position, one a frame at most, following its pattern: keep totalEnemy "
          "alive, spawn totalEnemy once, spawn a wave whenever the last one was killed, or a wave "
          "every waveTimer seconds");
  r.field("enemyLevel", &Spawner::enemyLevel, "which template to copy");
  r.field("EasyEnemy", &Spawner::EasyEnemy, "the template of each difficulty");
  r.field("MediumEnemy", &Spawner::MediumEnemy, "the template of each difficulty");
  r.field("HardEnemy", &Spawner::HardEnemy, "the template of each difficulty");
  r.field("BossEnemy", &Spawner::BossEnemy, "the template of each difficulty");
  r.field("totalEnemy", &Spawner::totalEnemy, "enemies per batch (see the patterns)");
  r.field("Spawn", &Spawner::Spawn, "the spawner is running");
  r.field("spawnType", &Spawner::spawnType, "the spawn pattern");
  r.field("waveTimer", &Spawner::waveTimer, "seconds");
  r.field("totalWaves", &Spawner::totalWaves, "number of waves");
  r.field("gizmoColor", &Spawner::gizmoColor, "the editor's marker");
  r.call("killEnemy", &Spawner::killEnemy);
  r.call("enableSpawner", &Spawner::enableSpawner);
  r.call("disableSpawner", &Spawner::disableSpawner);
  // Takes no identifier, so it starts the spawner it is called on.
  r.call("enableTrigger", &Spawner::enableTrigger);
}

OUTBREAK_COMPONENT(Spawner)

}  // namespace outbreak
