#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// Marks the widget the keys' and the pad's focus starts on when its screen opens (the level
// list's Play rather than its largest tile); without one a screen starts on its largest widget.
class FocusStart : public Component {
 public:
  static void Describe(Reflect<FocusStart>& r);
};

}  // namespace outbreak
