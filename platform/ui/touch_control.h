#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

enum class TouchControlKind { Stick, Pad, Hold };

// A place on screen a finger drags rather than taps: the movement stick (how far the finger is
// from the middle, out to the rectangle's edge, is how hard the stick is pushed) or the touch pad
// (the finger's travel turns the camera by `degreesPerUnit` per layout unit), or a button of the
// controlled character held while a finger is down on it (`button`: "Fire", "Aim", "Reload"), let
// go as the finger lifts or the control goes out of reach. It catches the pointer like a button;
// the input layer reads the finger.
class TouchControl : public Component {
 public:
  TouchControlKind kind = TouchControlKind::Stick;
  float degreesPerUnit = 0.25f;
  std::string button;  // Hold: the character's button it holds

  static void Describe(Reflect<TouchControl>& r);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::TouchControlKind, {"Stick", 0}, {"Pad", 1}, {"Hold", 2})
