#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

// A root of the interface that says where it is drawn among the others: roots draw in rising
// `sortingOrder` (those without a Canvas at 0), and in scene order within one order. An object
// kept across scene loads would otherwise fall behind whatever the next scene brings.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  static void Describe(Reflect<Canvas>& r);
};

}  // namespace outbreak
