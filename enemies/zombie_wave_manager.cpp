/*
 * Fills a level with enemies from the shared pool and follows them until they are reported dead.
 * OnStart() runs Spawn(), which pairs templates with spawn points and enters each enemy taken in
 * ZombieDebugList or MutentDebugList. EnemyDeath() strikes a body off those lists, hands it to the
 * pool and decides from what is left whether to finish, spawn again or wait. Optimise() reads the
 * zombie list too, so its order settles which zombies are active. A spawn that lacks a template, a
 * place or a free copy is logged and skipped, and the rest of the wave goes on.
 */
#include "enemies/zombie_wave_manager.h"

#include <algorithm>
#include <string>

#include "enemies/character_health.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/melee.h"

namespace outbreak {

namespace {
// Drops the first entry that refers to g and keeps the order of the others, which Optimise()
// relies on. A null g would match an entry whose object is gone, so EnemyDeath() tests for that
// first.
void RemoveFirst(std::vector<Ref<SceneObject>>& list, const SceneObject* g) {
  auto it = std::find_if(list.begin(), list.end(),
                         [g](const Ref<SceneObject>& entry) { return entry.get() == g; });
  if (it != list.end()) list.erase(it);
}
}  // namespace

void ZombieWaveManager::OnStart() {
  // Set back before Spawn(), because spawning may already run the limit pass, which starts from
  // this index.
  optimizerCount = 0;
  Spawn();
}

// A wave has as many zombies as there are templates, each template drawn with repetition.
void ZombieWaveManager::Spawn() {
  if (IsSpawnZombie) {
    const int templates = static_cast<int>(enemyZomie.size());
    for (int i = 0; i < templates; ++i) {
      // r picks the template and i the spawn point: with 4 templates, zombie 2 may be a copy of
      // template 0 but still goes to zombiesPositions[2].
      const auto r = static_cast<size_t>(Random::Range(0, templates));
      const auto slot = static_cast<size_t>(i);
      if (slot >= zombiesPositions.size() || !zombiesPositions[slot]) {
        Skip("zombie", slot, "has no spawn point");
        continue;
      }
      if (!enemyZomie[r]) {
        Skip("zombie", slot, "drew an empty template entry " + std::to_string(r));
        continue;
      }
      SpawnZombie(*enemyZomie[r], *zombiesPositions[slot]);
    }
  }
  if (IsSpawnMutent) {
    // Mutants are not drawn at random: with HowMuchMutent at 3 and two templates, mutants 0 and 1
    // can come and mutant 2 is skipped.
    for (int i = 0; i < HowMuchMutent; ++i) {
      const auto slot = static_cast<size_t>(i);
      if (slot >= Mutents.size() || !Mutents[slot]) {
        Skip("mutant", slot, "has no template");
        continue;
      }
      if (slot >= MutentPosition.size() || !MutentPosition[slot]) {
        Skip("mutant", slot, "has no spawn point");
        continue;
      }
      SpawnMutent(*Mutents[slot], *MutentPosition[slot]);
    }
  }
}

SceneObject* ZombieWaveManager::TakeFromPool(const SceneObject& whatToIns, const SceneObject& pos) {
  ObjectPool* pool = ObjectPool::instance;
  if (!pool) {
    Log::Write(type().name + " on " + object().Path() + ": the level has no pool; \"" +
               whatToIns.name + "\" is not spawned");
    return nullptr;
  }
  // The copy is found by the template's object name. Passing true asks for pooled copies only, so
  // the number out at once is bounded by what the pool holds.
  SceneObject* copy = pool->GetObjectForType(whatToIns.name, true, pos.transform);
  if (!copy)
    Log::Write(type().name + " on " + object().Path() + ": the pool has no free \"" +
               whatToIns.name + "\"; that spawn is skipped");
  return copy;
}

void ZombieWaveManager::SpawnZombie(SceneObject& whatToIns, const SceneObject& pos) {
  SceneObject* zombie = TakeFromPool(whatToIns, pos);
  if (!zombie) return;
  ZombieDebugList.emplace_back(zombie);
  const bool special = enemyHealthType == EnemyHealthType::Random50to100 ||
                       healthRange == HealthRange::SixtytoSeventy;
  if (RewardingHealth* health = ZombieHealth(*zombie, special)) {
    // With HealthRang and ThirtytoFourty the draw lies between 30 and 40 and only MaxHealth is
    // written; with TenToTweenty the same draw, say 14, goes to Health too. Random50to100 ignores
    // the range.
    const float max = DrawMaxHealth(enemyHealthType, healthRange);
    health->MaxHealth = max;
    if (AlsoSetsCurrentHealth(enemyHealthType, healthRange)) health->Health = max;
  } else {
    Log::Write(type().name + " on " + object().Path() + ": \"" + whatToIns.name +
               "\" has no health component for its health setting; it keeps its own");
  }
  ZombieDamagevalue(*zombie);
  if (wantOptimized) Optimise();
}

void ZombieWaveManager::SpawnMutent(SceneObject& whatToIns, const SceneObject& pos) {
  SceneObject* mutant = TakeFromPool(whatToIns, pos);
  if (!mutant) return;
  MutentDebugList.emplace_back(mutant);
  if (auto* health = mutant->GetComponent<CharacterHealth>()) health->MaxHealth = MutentHealth;
}

void ZombieWaveManager::ZombieDamagevalue(SceneObject& zombie) {
  auto* motor = zombie.GetComponent<CharacterMotor>();
  SceneObject* item = motor ? motor->RightHandItem() : nullptr;
  Melee* melee = item ? item->GetComponent<Melee>() : nullptr;
  if (!melee) {
    // With Five a zombie without a blade or fist is left alone by design; otherwise say so.
    if (zombieDamageToPlayer != ZombieDamageToPlayer::Five)
      Log::Write(type().name + " on " + object().Path() + ": \"" + zombie.name +
                 "\" holds no melee weapon; its damage is not set");
    return;
  }
  // FourtyFive yields no value, so the weapon keeps its own damage. Thirty gives a fist 30 and any
  // other weapon 10.
  if (auto damage = MeleeDamageFor(zombieDamageToPlayer, melee->Type)) melee->Damage = *damage;
}

// Under the limit only the first maxEnemiesToShow zombies of the list are out; as dead ones leave
// the list, later ones move into those places and come out on the next pass.
void ZombieWaveManager::Optimise() {
  const int count = static_cast<int>(ZombieDebugList.size());
  if (count < maxEnemiesToShow) return;
  // The pass resumes at the last place within the limit. With a limit of 5 and 7 zombies that is
  // 4: entries 0 to 4 are on, 5 and 6 off. When entry 2 dies, the old entry 5 moves into place 4,
  // where the next pass starts and switches it on.
  for (int i = std::max(optimizerCount, 0); i < count; ++i) {
    SceneObject* zombie = ZombieDebugList[static_cast<size_t>(i)].get();
    if (i < maxEnemiesToShow) {
      if (zombie) zombie->SetActive(true);
      optimizerCount = i;
    } else if (zombie) {
      zombie->SetActive(false);
    }
  }
}

void ZombieWaveManager::EnemyDeath(SceneObject* g) {
  // An empty report names no enemy: the entries that read empty are enemies removed from the
  // scene, and they stay.
  if (g) {
    RemoveFirst(ZombieDebugList, g);
    RemoveFirst(MutentDebugList, g);
  }
  // The body goes back before any refill, so that the wave spawned below can already reuse it.
  if (ObjectPool* pool = ObjectPool::instance) pool->PoolObject(g);
  // Both lists must be empty, and under endless spawning this end is never taken. Completing the
  // level has precedence: with that flag set, the follow-up object is not switched on.
  if (ZombieDebugList.empty() && MutentDebugList.empty() && !SpawnUnlimetedZombie) {
    if (WantToLevelCompleteAfterAllEnemyKills) {
      if (GameStateManager* gsm = GameStateManager::instance) gsm->LevelCompleted();
    } else if (EnableObjectAfterAllKills) {
      StartSequence(EnableObject());
    }
  }
  // A refill waits for the last mutant, then looks at the zombies left: with a threshold of 2, a
  // death that leaves 3 brings nothing and the next one brings a wave. The survivors stay ahead of
  // the newcomers in the list.
  if (SpawnUnlimetedZombie && MutentDebugList.empty() &&
      ZombieDebugList.size() <= RefillThreshold())
    Spawn();
  // Runs last, because the removal has moved later zombies up and one of them may now fall within
  // the limit.
  if (wantOptimized) Optimise();
}

Sequence ZombieWaveManager::EnableObject() {
  co_await Wait(TimeToEnable);
  // Tested again, since the object may have been removed during the wait.
  if (EnableObjectAfterAllKills) EnableObjectAfterAllKills->SetActive(true);
}

void ZombieWaveManager::Skip(std::string_view what, size_t index, std::string_view why) const {
  Log::Write(type().name + " on " + object().Path() + ": " + std::string(what) + " " +
             std::to_string(index) + " " + std::string(why) + "; that spawn is skipped");
}

void ZombieWaveManager::Describe(Reflect<ZombieWaveManager>& r) {
  r.about("What both wave managers do: on start, take one wave of zombies (and mutants) from the "
          "level's pool, each zombie's template drawn at random, place each at its spawn point "
          "and give it its health and melee damage; keep the ones still out in two lists; take "
          "dead bodies back into the pool; and once all are back end the level, switch on a "
          "follow-up object, or, spawning without end, bring a fresh wave whenever few are left");
  r.field("enemyHealthType", &ZombieWaveManager::enemyHealthType,
          "how a zombie's health is chosen");
  r.field("healthRange", &ZombieWaveManager::healthRange,
          "the range a zombie's health is drawn from");
  r.field("zombieDamageToPlayer", &ZombieWaveManager::zombieDamageToPlayer,
          "the setting by which its zombies' blows are given their damage");
  r.field("WantToLevelCompleteAfterAllEnemyKills",
          &ZombieWaveManager::WantToLevelCompleteAfterAllEnemyKills,
          "whether the wave's last kill completes the level");
  r.field("EnableObjectAfterAllKills", &ZombieWaveManager::EnableObjectAfterAllKills,
          "switched on once every foe of the wave is down");
  r.field("TimeToEnable", &ZombieWaveManager::TimeToEnable, "seconds");
  r.field("wantOptimized", &ZombieWaveManager::wantOptimized,
          "whether only the first maxEnemiesToShow of its zombies are out at once");
  r.field("maxEnemiesToShow", &ZombieWaveManager::maxEnemiesToShow,
          "how many of its zombies are out at once when wantOptimized");
  r.field("optimizerCount", &ZombieWaveManager::optimizerCount,
          "the first list index the limit pass looks at");
  r.field("IsSpawnZombie", &ZombieWaveManager::IsSpawnZombie, "whether zombies come");
  r.field("enemyZomie", &ZombieWaveManager::enemyZomie, "templates; as many zombies per wave");
  r.field("zombiesPositions", &ZombieWaveManager::zombiesPositions, "spawn point i of zombie i");
  r.field("IsSpawnMutent", &ZombieWaveManager::IsSpawnMutent, "whether mutants come");
  r.field("HowMuchMutent", &ZombieWaveManager::HowMuchMutent,
          "how many mutants come with the wave");
  r.field("MutentHealth", &ZombieWaveManager::MutentHealth, "the mutants' health");
  r.field("Mutents", &ZombieWaveManager::Mutents, "the template of mutant i");
  r.field("MutentPosition", &ZombieWaveManager::MutentPosition,
          "where each mutant appears, one place per mutant");
  r.field("SpawnUnlimetedZombie", &ZombieWaveManager::SpawnUnlimetedZombie,
          "whether the wave goes on without end: its last kill ends nothing");
  r.field("ZombieDebugList", &ZombieWaveManager::ZombieDebugList,
          "spawned and not yet back dead, in spawn order");
  r.field("MutentDebugList", &ZombieWaveManager::MutentDebugList,
          "spawned and not yet back dead, in spawn order");
  r.call("EnemyDeath", &ZombieWaveManager::EnemyDeath);
}

}  // namespace outbreak
