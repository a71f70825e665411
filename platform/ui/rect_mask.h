#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A window onto its children: they show, and catch the pointer, only inside this object's
// rectangle (the prize strip of the wheel slides behind its window).
class RectMask : public Component {
 public:
  static void Describe(Reflect<RectMask>& r);
};

}  // namespace outbreak
