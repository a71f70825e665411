#pragma once
// What presses a binding: a key, a mouse button, a wheel notch or a game controller's button or
// trigger, and the names it goes by: the key map's own ("Left Shift", "Mouse Left", "Wheel Up",
// "Pad a", "Pad RightTrigger", SDL's key names), and the short caption a button on screen shows
// ("LMB", "Esc", "Enter").
#include <string>

namespace outbreak {

struct KeyTrigger {
  enum class Kind { Key, Mouse, Wheel, PadButton, PadTrigger };
  Kind kind = Kind::Key;
  int code =
      0;  // SDL keycode, mouse button, wheel direction (+1 / -1), pad button, 0 left / 1 right
  friend bool operator==(const KeyTrigger&, const KeyTrigger&) = default;
};

// "W", "Mouse Left", "Pad a" -> a trigger; false for a name SDL does not know.
bool ParseKeyTrigger(const std::string& name, KeyTrigger* out);
// And back: the name ParseKeyTrigger reads as this trigger.
std::string KeyName(const KeyTrigger& trigger);
// How a caption on screen calls it: "LMB", "Esc", "Enter", "Wheel Up", "W".
std::string ShownKeyName(const KeyTrigger& trigger);

}  // namespace outbreak
