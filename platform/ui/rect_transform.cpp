#include "platform/ui/rect_transform.h"

namespace outbreak {

void RectTransform::Describe(Reflect<RectTransform>& r) {
  r.about("A widget's rectangle inside its parent's");
  r.field("anchorMin", &RectTransform::anchorMin);
  r.field("anchorMax", &RectTransform::anchorMax);
  r.field("anchoredPosition", &RectTransform::anchoredPosition);
  r.field("sizeDelta", &RectTransform::sizeDelta);
  r.field("pivot", &RectTransform::pivot);
}

OUTBREAK_COMPONENT(RectTransform)

}  // namespace outbreak
