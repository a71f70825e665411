#pragma once
#include "platform/engine/engine.h"

namespace outbreak {

enum class SpawnComapion { SpawnCompanionWithTigger = 0, SpawnCompanionAtStart = 1 };

// Brings the player's companion into a companion level: when the level starts, or each time the
// player walks into this trigger.
class SpawnCompanion : public Component {
 public:
  SpawnComapion spawnComapion = SpawnComapion::SpawnCompanionAtStart;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<SpawnCompanion>& r);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::SpawnComapion, {"SpawnCompanionWithTigger", 0},
              {"SpawnCompanionAtStart", 1})
