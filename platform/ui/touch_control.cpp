#include "platform/ui/touch_control.h"

namespace outbreak {

void TouchControl::Describe(Reflect<TouchControl>& r) {
  r.field("kind", &TouchControl::kind);
  r.field("degreesPerUnit", &TouchControl::degreesPerUnit);
}

OUTBREAK_COMPONENT(TouchControl)

}  // namespace outbreak
