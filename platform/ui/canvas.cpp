/*
 * Registers the number by which ScreenLayout::Lay sorts the interface's roots. Lay reads it from
 * root objects alone, so a Canvas further down the tree changes no order.
 */
#include "platform/ui/canvas.h"

namespace outbreak {

void Canvas::Describe(Reflect<Canvas>& r) {
  r.about("A root of the interface that says where it is drawn among the others: roots draw in "
          "rising `sortingOrder` (those without a Canvas at 0), and in scene order within one "
          "order");
  r.field("sortingOrder", &Canvas::sortingOrder,
          "canvases with a higher order are drawn over those with a lower one");
}

OUTBREAK_COMPONENT(Canvas)

}  // namespace outbreak
