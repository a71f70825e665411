#pragma once
// The desktop's controls, from assets/config/keys.json:
//   {"mouseDegreesPerPixel": 0.15, "padDegreesPerSecond": 180,
//    "bindings": [{"key": "W", "axis": "Vertical", "value": 1},
//                 {"key": "Mouse Left", "input": "Fire"},
//                 {"key": "H", "press": ["healthButton"]},
//                 {"key": "Wheel Up", "cycle": ["Melee", "Revolver", "Rifle"], "step": 1},
//                 {"key": "F11", "window": "fullscreen"}]}
// A key is an SDL key name ("W", "Left Shift", "F3"), "Mouse Left|Middle|Right", "Wheel Up|Down",
// "Pad " and an SDL game-controller button ("Pad a", "Pad start"), or "Pad LeftTrigger" /
// "Pad RightTrigger". An axis binding pushes the stick ("Horizontal", "Vertical") by `value`
// while held; an input binding holds a button of the touch input; a press binding presses the
// first on-screen button of those names that the player can reach (a name may start with its
// parents' names: "infoDialogeMenu/CloseButton"), and a press that reached one takes the key
// from the key's later bindings (Space closes the dialog instead of jumping); a cycle binding
// presses the next reachable one of its list; a window binding toggles "fullscreen", the
// "overlay", frees the cursor while held ("cursor"), or writes a bug report ("bugreport").
// An entry may name the player's action it serves ("action": "Jump"): every keyboard and mouse
// entry of one action does the same thing, the settings' keys panel lists and changes them by
// that name (player_keys.h), and the screen's captions show them (key_caption.h). A keyboard or
// mouse key serves one action only.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key_names.h"

namespace outbreak {

struct KeyBinding {
  enum class Action { Axis, Input, Press, Cycle, Window };
  KeyTrigger trigger;
  Action action = Action::Input;
  std::string name;                  // the axis, input or window action
  float value = 1;                   // an axis's push
  std::vector<std::string> targets;  // the buttons of a press or a cycle
  int step = 1;                      // a cycle's direction
  std::string label;                 // the player's action it serves ("Jump"), or empty

  // The same thing done, whatever key does it.
  bool SameDoing(const KeyBinding& other) const {
    return action == other.action && name == other.name && value == other.value &&
           targets == other.targets && step == other.step;
  }
};

// A key of the keyboard, a mouse button or a wheel notch: what the keys panel changes (a game
// controller's buttons keep the table's).
inline bool IsDesktopTrigger(const KeyTrigger& t) {
  return t.kind == KeyTrigger::Kind::Key || t.kind == KeyTrigger::Kind::Mouse ||
         t.kind == KeyTrigger::Kind::Wheel;
}

struct KeyBindings {
  float mouseDegreesPerPixel = 0.15f;
  float padDegreesPerSecond = 180;
  std::vector<KeyBinding> bindings;

  // False, with "FILE: /bindings/3/key: ..." in *error, for an entry that means nothing; the
  // table is then left as it was.
  bool Load(const std::filesystem::path& file, std::string* error);
  bool Parse(std::string_view text, const std::string& file, std::string* error);

  // The keyboard and mouse keys of the action of that name, in the table's order.
  std::vector<KeyTrigger> KeysOf(std::string_view action) const;
};

}  // namespace outbreak
