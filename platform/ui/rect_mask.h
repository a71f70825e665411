#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A window onto its children: they show, and catch the pointer, only inside this object's
// rectangle (a row of pictures that slides behind its window).
class RectMask : public Component {
 public:
  static void Describe(Reflect<RectMask>& r);
};

}  // namespace outbreak
