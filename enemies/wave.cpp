/*
 * Registers a wave's two fields under the names its data uses.
 */
#include "enemies/wave.h"

namespace outbreak {

void Wave::Describe(Reflect<Wave>& r) {
  r.field("EnemiesPerWave", &Wave::EnemiesPerWave);
  r.field("Enemy", &Wave::Enemy);
}

OUTBREAK_RECORD(Wave)

}  // namespace outbreak
