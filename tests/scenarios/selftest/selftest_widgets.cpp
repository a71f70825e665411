#include "tests/scenarios/selftest/selftest_widgets.h"

namespace outbreak {

OUTBREAK_COMPONENT(SelfTestLabel)
OUTBREAK_COMPONENT(SelfTestImage)

}  // namespace outbreak
