/*
 * Adds only the component line for HealthBar2; all behaviour is inherited from HealthBar1.
 */
#include "levelplay/health_bar2.h"

namespace outbreak {

OUTBREAK_COMPONENT(HealthBar2)

}  // namespace outbreak
