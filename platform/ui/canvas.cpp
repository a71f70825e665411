#include "platform/ui/canvas.h"

namespace outbreak {

void Canvas::Describe(Reflect<Canvas>& r) {
  r.field("sortingOrder", &Canvas::sortingOrder);
}

OUTBREAK_COMPONENT(Canvas)

}  // namespace outbreak
