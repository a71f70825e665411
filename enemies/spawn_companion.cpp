/*
 * Asks the game state manager for the companion at the moment spawnComapion selects: OnStart acts
 * on one value, OnTriggerEnter on the other. The trigger also requires the Player tag, and without
 * a manager the request is simply dropped.
 */
#include "enemies/spawn_companion.h"

#include "levelplay/game_state_manager.h"

namespace outbreak {

namespace {
void Spawn() {
  if (GameStateManager* gsm = GameStateManager::instance) gsm->SpawnCompanion();
}
}  // namespace

void SpawnCompanion::OnStart() {
  if (spawnComapion == SpawnComapion::SpawnCompanionAtStart) Spawn();
}

void SpawnCompanion::OnTriggerEnter(Collider& other) {
  if (spawnComapion == SpawnComapion::SpawnCompanionWithTigger &&
      other.object().CompareTag("Player"))
    Spawn();
}

void SpawnCompanion::Describe(Reflect<SpawnCompanion>& r) {
  r.about("Brings the player's companion into a companion level: when the level starts, or each "
          "time the player walks into this trigger");
  r.field("spawnComapion", &SpawnCompanion::spawnComapion, "the companion brought into the level");
}

OUTBREAK_COMPONENT(SpawnCompanion)

}  // namespace outbreak
