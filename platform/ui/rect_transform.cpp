/*
 * Registers the five values from which ScreenLayout::Lay works out a widget's rectangle.
 */
#include "platform/ui/rect_transform.h"

namespace outbreak {

void RectTransform::Describe(Reflect<RectTransform>& r) {
  r.about("A widget's rectangle inside its parent's");
  r.field("anchorMin", &RectTransform::anchorMin,
          "lower left corner of the anchors, as a share of the parent's rectangle");
  r.field("anchorMax", &RectTransform::anchorMax,
          "upper right corner of the anchors, as a share of the parent's rectangle");
  r.field("anchoredPosition", &RectTransform::anchoredPosition,
          "where the pivot lies from the anchors, in pixels of the reference screen");
  // With both anchors at one point this is the whole size. With anchors spanning a parent 200
  // wide, a width of -20 gives 180.
  r.field("sizeDelta", &RectTransform::sizeDelta,
          "the size beyond what the anchors span, in pixels of the reference screen");
  r.field("pivot", &RectTransform::pivot,
          "the point of the rectangle that is placed and turned about, as a share of its size");
}

OUTBREAK_COMPONENT(RectTransform)

}  // namespace outbreak
