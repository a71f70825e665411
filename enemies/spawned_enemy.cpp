/*
 * Connects an enemy's death to the spawners: OnStart adds a listener to the health component's
 * Died list, and that listener calls ReportDeath. Without a HealthComponent on the same object, no
 * death is reported.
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

void SpawnedEnemy::ReportDeath() {
  // Each spawner is told, and killEnemy ignores identifiers other than its own. SpawnID is read at
  // the death, so setName may come after OnStart.
  for (Spawner* spawner : engine().FindComponentsOf<Spawner>()) spawner->killEnemy(SpawnID);
}

void SpawnedEnemy::Describe(Reflect<SpawnedEnemy>& r) {
  r.about("The enemy's side of a Spawner: it keeps the identifier the spawner sends with "
          "\"setName\" and, when its character dies, reports the death under that identifier "
          "(killEnemy), so that Normal spawners replace their dead and Wave spawners start their "
          "next wave");
  r.field("SpawnID", &SpawnedEnemy::SpawnID,
          "0 until a spawner names it: no spawner has that identifier");
  r.call("setName", &SpawnedEnemy::setName);
}

OUTBREAK_COMPONENT(SpawnedEnemy)

}  // namespace outbreak
