/*
 * Registers a marker without fields, whose presence makes ScreenLayout::Lay clip the object's
 * children.
 */
#include "platform/ui/rect_mask.h"

namespace outbreak {

void RectMask::Describe(Reflect<RectMask>&) {}

OUTBREAK_COMPONENT(RectMask)

}  // namespace outbreak
