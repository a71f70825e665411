#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// The enemy's side of a Spawner: it keeps the identifier the spawner sends with "setName" and,
// when its character dies, reports the death under that identifier (killEnemy), so that Normal
// spawners replace their dead and Wave spawners start their next wave. An enemy template without
// it leaves its spawner's count to the scene data.
class SpawnedEnemy : public Component {
 public:
  int SpawnID = 0;  // 0 until a spawner names it: no spawner has that identifier

  void setName(int sID) { SpawnID = sID; }

  void OnStart() override;

  static void Describe(Reflect<SpawnedEnemy>& r);

 private:
  void ReportDeath();
};

}  // namespace outbreak
