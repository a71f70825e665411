/*
 * Connects a character's death to the spawners. OnStart adds a listener to the Died list of the
 * HealthComponent beside it, and the listener passes SpawnID to each Spawner found, which ignores
 * identifiers other than its own.
 */
#include "enemies/spawned_enemy.h"

#include "enemies/spawner.h"
#include "platform/engine/engine.h"
#include "platform/kit/health_component.h"

namespace outbreak {

void SpawnedEnemy::OnStart() {
  auto* health = object().GetComponent<HealthComponent>();
  if (!health) return;
  // The listener outlives nothing it points at: a removed component reads empty.
  health->Died.push_back([self = Ref<SpawnedEnemy>(this)] {
    if (self) self->ReportDeath();
  });
}

// SpawnID is read at death, so setName may arrive after the listener was added.
void SpawnedEnemy::ReportDeath() {
  for (Spawner* spawner : engine().FindComponentsOf<Spawner>()) spawner->killEnemy(SpawnID);
}

void SpawnedEnemy::Describe(Reflect<SpawnedEnemy>& r) {
  r.field("SpawnID", &SpawnedEnemy::SpawnID);
  r.call("setName", &SpawnedEnemy::setName);
}

OUTBREAK_COMPONENT(SpawnedEnemy)

}  // namespace outbreak
