#include "platform/ui/touch_control.h"

namespace outbreak {

void TouchControl::Describe(Reflect<TouchControl>&) {}

OUTBREAK_COMPONENT(TouchControl)

}  // namespace outbreak
