/*
 * Registers a marker without fields: its presence on an object is all the information it holds.
 */
#include "platform/ui/focus_start.h"

namespace outbreak {

void FocusStart::Describe(Reflect<FocusStart>& r) {
  r.about(
      "The widget on this object is where the keys' and the pad's focus starts when its "
      "screen opens, while a finger could press it; a screen without one starts on its "
      "largest widget");
}

OUTBREAK_COMPONENT(FocusStart)

}  // namespace outbreak
