#pragma once
// A player's hands on the running game: what every InputEvent does, on the screen as it is laid
// out at that moment (platform/ui/screen_layout.h).
//
// The pointer: a press lands on the widget under the point. A button is pressed as the finger
// comes down (its onClick) and hears the lift (its onRelease) whatever lies under the finger
// then, so nothing taken out on a press stays stuck in the hand; the lift clicks nothing else. A
// toggle flips. An input field takes the focus, and the text typed next, until a press lands
// elsewhere or Return or Escape ends the edit. The touch stick and touch pad follow a finger
// that came down inside them until it lifts; a hold control holds its button of the controlled
// character while the finger is down on it and lets it go as the finger lifts or the control
// goes out of reach. A press on a locked widget or on a picture does
// nothing.
//
// The key map (key_bindings.h): an axis or input binding holds the stick or a button of the
// touch input while held; a press binding presses the first of its buttons that a finger could
// press now (shown, on screen, not covered; the touch stick and pad, which only a touch screen
// shows, cover nothing for a key), exactly as that finger would, and lets it go with the key; a
// cycle binding taps the next reachable one of its list; a window binding is left to
// the window (windowRequests). While the settings' keys panel listens for a key (player_keys.h),
// every key and button goes to it instead, before the bindings and the focus.
//
// The keyboard's and the pad's focus (focus_navigation.h): while the keys navigate, Tab and
// Shift+Tab, the arrows, the pad's d-pad and left stick move the focus between the widgets a
// finger could press, and Return, Space and the pad's A press the focused one as a finger would,
// holding it until the key comes up. The keys navigate while nobody is controlled (the menus) or
// while something lies over the whole screen (pause, a result screen, a dialog's shade); in the
// fight the same keys move, jump and switch guns, and each HUD button has a key of its own. The
// focus shows once a navigation key is used and hides at the next pointer event; the first arrow
// only shows it where it stands, Tab goes on from there (a click puts it on what it pressed).
// Return and Space while it is hidden do what their bindings do (close the dialog) and, when
// that pressed nothing, show it. On a screen it does not stand on, the focus starts on the
// screen's first widget (FirstFocus), or, back on a screen it left, where it stood there.
//
// What the hands hold reaches the controlled character (the enabled ThirdPersonInput on a
// "Player") in Apply, once a frame before the engine's frame.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/input/focus_navigation.h"
#include "platform/input/input_event.h"
#include "platform/input/input_queue.h"
#include "platform/input/key_bindings.h"
#include "platform/input/player_keys.h"
#include "platform/ui/screen_layout.h"

namespace outbreak {

class Component;
class Engine;
class SpriteTints;

class GameInput {
 public:
  explicit GameInput(Engine& engine) : engine_(engine) {}

  // The shipped key map, and the player's own file of changes over it (none: changes made in the
  // run last as long as it).
  void SetBindings(KeyBindings bindings,
                   std::optional<std::filesystem::path> playerFile = std::nullopt);
  const KeyBindings& bindings() const { return bound_; }
  PlayerKeys& keys() { return keys_; }
  // What shows on screen, and so what covers a widget (none: only the images' own colours).
  void SetTints(const SpriteTints* tints) { tints_ = tints; }
  const SpriteTints* tints() const { return tints_; }

  InputQueue& queue() { return queue_; }
  // Pushes the event and delivers everything waiting, at once.
  void Send(InputEvent event);
  // Delivers everything waiting in the queue.
  void Deliver();

  // The screen laid out as it stands now, at the screen size the game draws at.
  const ScreenLayout& Screen();

  // Once a frame, before the engine's frame: the stick, the held buttons and the look reach the
  // controlled character. The hands write only while they hold something, and once more as they
  // let go, so that a script's own `input` lines are not overwritten by idle hands.
  void Apply(float unscaledSeconds);

  // A finger of the driver or the bot on the touch controls, as a player's thumb: HoldStick puts
  // one on the shown stick (or moves the one there) so that it pushes `push` (each axis -1..1;
  // zero lifts it), TurnCamera drags one across the shown touch pad by so many degrees (x about
  // the up axis, y up and down). False, saying why in *why, when no such control can be reached;
  // the thumb on a stick that went out of reach comes off it.
  // HoldButton puts one down on the shown control that holds that button of the character
  // ("Fire", "Aim", "Reload") or lifts it; letting go always succeeds.
  static constexpr int kStickFinger = 200;
  static constexpr int kPadFinger = 201;
  static constexpr int kHoldFingers = 202;  // and one more for each of the character's buttons
  bool HoldStick(Vec2 push, std::string* why = nullptr);
  bool TurnCamera(Vec2 degrees, std::string* why = nullptr);
  bool HoldButton(std::string_view button, bool held, std::string* why = nullptr);
  Vec2 stickHeld() const { return touchStick_; }
  // Whether a finger holds that button of the character down on a hold control.
  bool buttonHeld(std::string_view button) const;

  // The widget the keys focus, while the focus shows and the keys navigate, else null.
  const SceneObject* focused() const { return focusShown_ && focusLive_ ? focus_.get() : nullptr; }

  // The input field being typed into and its text so far, or null.
  const SceneObject* editing() const { return editing_.get(); }
  const std::string& editText() const { return editText_; }
  // A window binding's action ("cursor" is held rather than requested): taken by the window.
  std::vector<std::string> TakeWindowRequests();
  bool cursorFree() const { return cursorFree_; }
  // The aiming mouse is let go: what its buttons held is released.
  void ReleaseMouse();

 private:
  void Handle(const InputEvent& e);
  // The player's keys changed since the hands last looked: what the old keys held is let go.
  void FollowKeys();
  void PointerDown(int finger, Vec2 point);
  void PointerMove(int finger, Vec2 point);
  void PointerUp(int finger);
  // The key's bindings; true when a press binding pressed a button.
  bool Trigger(const KeyTrigger& trigger, bool down);
  bool EditingKey(const KeyTrigger& trigger, bool down);
  // A navigation key (game_input_focus.cpp); true when it was taken from the bindings.
  bool NavigationKey(const KeyTrigger& trigger, bool down);
  void NavigationStick(Vec2 push);
  // Whether the keys navigate on the screen as it is laid out now.
  bool Navigating(const ScreenLayout& screen);
  // The focus shown where it stands, or at the screen's start when it stands nowhere there.
  void ShowFocus(const ScreenLayout& screen);
  void StepFocus(const ScreenLayout& screen, FocusMove move);
  void FollowFocus();
  // The press of a finger or a key on a widget that takes presses; true when it held a button.
  bool PressWidget(Component& widget);
  void EndEditing();
  // The screen as keys reach it: laid out without the touch-only controls.
  const ScreenLayout& KeysScreen();
  // The topmost widget of that name (or path's end) a key reaches now, or null.
  SceneObject* Reachable(const std::string& name);
  // The topmost touch control of that kind (a hold control: holding that button) a finger could
  // reach now, and where, or null.
  const PlacedObject* ReachableControl(int kind, std::string_view button, Vec2* point,
                                       std::string* why);
  // A finger that came down on a hold control lifts off it: its button is let go.
  void LetGo(const Component* control);
  // Lifts the fingers off touch controls put away, locked or covered under them.
  void DropLostControls();

  struct Drag {
    Ref<Component> control;  // the TouchControl
    Vec2 last{0.0f};
  };

  Engine& engine_;
  const SpriteTints* tints_ = nullptr;
  PlayerKeys keys_;
  // The keys as the hands last followed them: a change made while a key acts (a button it
  // presses brings back the default keys) waits for the next event, and held_, cycleAt_ and
  // keyHeld_ always count this table's entries.
  KeyBindings bound_;
  uint64_t keysRevision_ = 0;
  InputQueue queue_;
  ScreenLayout screen_;
  ScreenLayout keysScreen_;
  std::vector<bool> held_;
  std::vector<size_t> cycleAt_;               // per binding, the last button a cycle pressed
  std::vector<Ref<Component>> keyHeld_;       // per binding, the button its key holds down
  std::map<int, Ref<Component>> fingerHeld_;  // per finger, the button it holds down
  std::map<int, Drag> drags_;                 // per finger, the touch control it drags
  Vec2 touchStick_{0.0f};
  Vec2 mouseLook_{0.0f};  // aiming mouse pixels since the last frame
  Vec2 padMove_{0.0f}, padLook_{0.0f};
  bool droveAxes_ = false;     // the stick was held at the last Apply
  bool droveButtons_ = false;  // a button of the touch input was held at the last Apply
  bool cursorFree_ = false;
  std::vector<std::string> windowRequests_;
  Ref<SceneObject> editing_;
  std::string editText_;
  Ref<SceneObject> focus_;
  // Where the focus stood on the screens it left for the one on top, the latest last.
  static constexpr size_t kFocusTrail = 8;
  std::vector<Ref<SceneObject>> focusTrail_;
  bool focusShown_ = false;
  bool focusLive_ = false;       // the keys navigated at the last look
  Ref<Component> focusHeld_;     // the button a confirming key holds down
  KeyTrigger focusHeldBy_;
  bool shiftHeld_[2] = {false, false};
  int stickMove_ = -1;  // the FocusMove the pad's stick last made, until it comes back
};

}  // namespace outbreak
