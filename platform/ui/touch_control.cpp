/*
 * Holds no input handling: it publishes the settings of a drag area through reflection and
 * registers the component, with `kind` choosing which of the other two fields counts.
 */
#include "platform/ui/touch_control.h"

namespace outbreak {

void TouchControl::Describe(Reflect<TouchControl>& r) {
  r.about("A place on screen a finger drags rather than taps: the movement stick (how far the "
          "finger is from the middle, out to the rectangle's edge, is how hard the stick is "
          "pushed), the touch pad (the finger's travel turns the camera by `degreesPerUnit` per "
          "layout unit), or a button of the controlled character held while a finger is down on "
          "it");
  r.field("kind", &TouchControl::kind,
          "the movement stick, the camera's touch pad, or a hold of the character's button");
  // Layout units keep the feel equal across screen sizes: at the default 0.25, 200 units of travel
  // turn 50 degrees.
  r.field("degreesPerUnit", &TouchControl::degreesPerUnit,
          "the pad's turn of the camera per layout unit the finger travels");
  r.field("button", &TouchControl::button,
          "a hold's button of the character: \"Fire\", \"Aim\" or \"Reload\"");
}

OUTBREAK_COMPONENT(TouchControl)

}  // namespace outbreak
