#include "retention/daily_spin.h"

namespace outbreak {

OUTBREAK_COMPONENT(DailySpin)

}  // namespace outbreak
