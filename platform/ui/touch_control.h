#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A control only a finger works (the touch stick, the look pad). The screen shows it, and lets
// it take presses, only while the player's hands are on the touch screen; keys, a mouse or a
// game controller hide it, since they do its work themselves.
class TouchControl : public Component {
 public:
  static void Describe(Reflect<TouchControl>& r);
};

}  // namespace outbreak
