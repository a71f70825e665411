#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// One wave of a SpawnManager: how many enemies, copied from which template.
struct Wave {
  int EnemiesPerWave = 0;
  Ref<SceneObject> Enemy;

  static void Describe(Reflect<Wave>& r);
};

}  // namespace outbreak
