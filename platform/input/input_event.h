#pragma once
// One thing a player's hands did, in the words the game understands: a finger or the mouse
// pressed, moved or lifted at a screen point, a bound key or button went down or up, text was
// typed, the aiming mouse moved, the game controller's sticks stand somewhere. The window turns
// device events into these, the driver and the bot write them directly, and all of them go
// through the one InputQueue.
#include <string>

#include "platform/engine/math.h"
#include "platform/input/key_bindings.h"

namespace outbreak {

struct InputEvent {
  enum class Kind {
    PointerDown,  // `finger` touches the screen at `point` (pixels, y down)
    PointerMove,  // a finger that is down moves to `point`
    PointerUp,    // it lifts at `point`
    Trigger,      // `trigger` goes `down` or up (keys, aiming mouse buttons, wheel, pad buttons)
    Text,         // `text` typed into the field being edited
    Look,         // the aiming mouse moved by `amount` pixels
    PadSticks,    // the game controller's sticks: `amount` moves, `look` turns (each -1..1)
  };
  Kind kind = Kind::PointerDown;
  int finger = 0;  // 0: the mouse; the driver and the bot use fingers of their own
  Vec2 point{0.0f};
  KeyTrigger trigger;
  bool down = false;
  std::string text;
  Vec2 amount{0.0f};
  Vec2 look{0.0f};

  static InputEvent Pointer(Kind kind, Vec2 point, int finger = 0) {
    InputEvent e;
    e.kind = kind;
    e.point = point;
    e.finger = finger;
    return e;
  }
  static InputEvent Key(KeyTrigger trigger, bool down) {
    InputEvent e;
    e.kind = Kind::Trigger;
    e.trigger = trigger;
    e.down = down;
    return e;
  }
};

}  // namespace outbreak
