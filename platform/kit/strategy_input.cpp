/*
 * Defines no behaviour; other code can only test whether it is enabled.
 */
#include "platform/kit/strategy_input.h"

namespace outbreak {

OUTBREAK_COMPONENT(StrategyInput)

}  // namespace outbreak
