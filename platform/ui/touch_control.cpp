#include "platform/ui/touch_control.h"

namespace outbreak {

void TouchControl::Describe(Reflect<TouchControl>& r) {
  r.about("A place on screen a finger drags rather than taps: the movement stick (how far the "
          "finger is from the middle, out to the rectangle's edge, is how hard the stick is "
          "pushed) or the touch pad (the finger's travel turns the camera by `degreesPerUnit` per "
          "layout unit)");
  r.field("kind", &TouchControl::kind, "the movement stick or the camera's touch pad");
  r.field("degreesPerUnit", &TouchControl::degreesPerUnit,
          "the pad's turn of the camera per layout unit the finger travels");
}

OUTBREAK_COMPONENT(TouchControl)

}  // namespace outbreak
