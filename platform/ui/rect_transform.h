#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A widget's rectangle inside its parent's. The anchors are fractions of the parent's rectangle
// (min = lower left, max = upper right); `anchoredPosition` places the pivot relative to the
// anchors, `sizeDelta` is how much larger the rectangle is than the span between the anchors, and
// `pivot` is the point of the rectangle, in fractions of its size, that the position places.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};
  Vec2 pivot{0.5f, 0.5f};

  static void Describe(Reflect<RectTransform>& r);
};

}  // namespace outbreak
