#include "bench/endless_level.h"

#include "bench/bench_assets.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "platform/kit/health_component.h"
#include "platform/engine/scene_file.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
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

}  // namespace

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

EnemyManager* StartEndlessLevel(Engine& engine, int zombies, std::string* error) {
  SceneFiles::Install(AssetsFolder());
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
    *error = "the GamePlay scene of assets/ has no endless wave manager or pool";
    return nullptr;
  }
  // Room for the wave out, the bodies lying dead and the next wave.
  pool->amountToBuffer[kind] = 2 * zombies + 20;
  manager->wantOptimized = false;
  // A grid of slots on the ground ahead of the player, 1.2 m by 1.5 m.
  manager->enemyZomie.resize(static_cast<size_t>(zombies), manager->enemyZomie.front());
  manager->zombiesPositions.clear();
  for (int i = 0; i < zombies; ++i) {
    SceneObject& point = engine.CreateObject("Slot" + std::to_string(i), &manager->object());
    point.transform.localPosition = Vec3(-5.4f + 1.2f * static_cast<float>(i % 10), 0,
                                         12.0f + 1.5f * static_cast<float>(i / 10));
    manager->zombiesPositions.emplace_back(&point);
  }
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  if (!GameStateManager::instance || !GameStateManager::instance->currentPlayer ||
      manager->ZombieDebugList.size() != static_cast<size_t>(zombies)) {
    *error = "the endless level did not start with a full wave";
    return nullptr;
  }
  return manager;
}

ThirdPersonInput* WalkingUnhurtHero() {
  SceneObject* player = GameStateManager::instance->currentPlayer.get();
  player->GetComponent<HealthComponent>()->IsTakingDamage = false;
  auto* input = player->GetComponent<ThirdPersonInput>();
  input->AutoShoot = false;
  input->Set("Vertical", 0.5f);
  return input;
}

}  // namespace outbreak
