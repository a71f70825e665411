#include "enemies/rewards_health.h"

#include "enemies/character_health.h"
#include "levelplay/game_state_manager.h"

namespace outbreak {

namespace {
constexpr int kHealth = 5;
}  // namespace

void RewardsHealth::PickedUp() {
  if (SceneObject* player = engine().FindWithTag("Player")) {
    if (auto* health = player->GetComponent<CharacterHealth>()) {
      health->healthparticleFunction();
      // Straight onto the health: the character's next step clamps it to its maximum.
      health->Health += kHealth;
    }
  }
  if (GameStateManager* gsm = GameStateManager::instance) gsm->ShowHealthRewarded(kHealth);
}

void RewardsHealth::Describe(Reflect<RewardsHealth>&) {}

OUTBREAK_COMPONENT(RewardsHealth)

}  // namespace outbreak
