/*
 * Makes the Wave record known to the reflection system, giving its two fields their names and
 * descriptions.
 */
#include "enemies/wave.h"

namespace outbreak {

void Wave::Describe(Reflect<Wave>& r) {
  r.about("One wave of a SpawnManager: how many enemies, copied from which template");
  r.field("EnemiesPerWave", &Wave::EnemiesPerWave, "how many foes the wave holds");
  r.field("Enemy", &Wave::Enemy, "the template each foe is copied from");
}

OUTBREAK_RECORD(Wave)

}  // namespace outbreak
