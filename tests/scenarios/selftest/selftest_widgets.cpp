/*
 * Invokes the component macro once for each of the five widget classes.
 */
#include "tests/scenarios/selftest/selftest_widgets.h"

namespace outbreak {

OUTBREAK_COMPONENT(SelfTestLabel)
OUTBREAK_COMPONENT(SelfTestImage)
OUTBREAK_COMPONENT(SelfTestButton)
OUTBREAK_COMPONENT(SelfTestToggle)
OUTBREAK_COMPONENT(SelfTestInput)

}  // namespace outbreak
