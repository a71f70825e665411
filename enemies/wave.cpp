#include "enemies/wave.h"

namespace outbreak {

void Wave::Describe(Reflect<Wave>& r) {
  r.about("One wave of a SpawnManager: how many enemies, copied from which template");
  r.field("EnemiesPerWave", &Wave::EnemiesPerWave);
  r.field("Enemy", &Wave::Enemy);
}

OUTBREAK_RECORD(Wave)

}  // namespace outbreak
