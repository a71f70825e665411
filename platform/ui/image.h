#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/ui/fraction.h"

namespace outbreak {

// A picture: a sprite by name, tinted by `color`, drawn up to `fillAmount` of its extent (the
// radial timers and progress bars). Switching the component off hides it. A picture that shows
// stops a finger from reaching what lies under it, unless `raycastTarget` is off: a shade or a
// glow laid over other widgets only to draw the eye.
class Image : public Component {
 public:
  std::string sprite;
  Color color;
  Fraction fillAmount = 1.0f;
  bool raycastTarget = true;

  static void Describe(Reflect<Image>& r);
};

}  // namespace outbreak
