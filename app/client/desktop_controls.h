#pragma once
// A desktop player's hands on the touch controls: keys, mouse and a game controller through the
// key-binding table, reaching the game by the driver's paths only (the touch input's axes and
// buttons, clicks on reachable on-screen widgets).
#include <string>
#include <vector>

#include "app/client/key_bindings.h"
#include "platform/engine/ref.h"

union SDL_Event;
struct _SDL_GameController;

namespace outbreak {

class Engine;
class SceneObject;
class ScreenLayout;

class DesktopControls {
 public:
  explicit DesktopControls(KeyBindings bindings) : bindings_(std::move(bindings)) {
    held_.assign(bindings_.bindings.size(), false);
  }
  ~DesktopControls();
  DesktopControls(const DesktopControls&) = delete;
  DesktopControls& operator=(const DesktopControls&) = delete;

  // What the window itself is asked to do.
  struct Requests {
    bool fullscreen = false;
    bool overlay = false;
  };

  // One event. `screen` is what the player sees, for presses by name and by the pointer;
  // `captured`: the mouse aims (relative mode) rather than points.
  Requests Handle(const SDL_Event& event, const ScreenLayout& screen, bool captured);
  // Once a frame, before the engine's frame: the stick, the held buttons and the look.
  void Apply(Engine& engine, float unscaledSeconds);
  // Whether the mouse should aim now: someone to control, the game running, no free cursor.
  bool WantsCapture(const Engine& engine, bool overlayOpen) const;

  // The input field being typed into and its text so far, or null.
  const SceneObject* editing() const { return editing_.get(); }
  // The mouse stops aiming: what its buttons held is let go.
  void ReleaseMouse();
  // A short buzz of every plugged pad that has a motor.
  void Rumble(int milliseconds);
  const std::string& editText() const { return editText_; }

 private:
  void Trigger(const KeyTrigger& trigger, bool down, const ScreenLayout& screen,
               Requests& requests);
  void Point(float x, float y, const ScreenLayout& screen);
  void EndEditing();
  void OpenPads();

  KeyBindings bindings_;
  std::vector<bool> held_;
  std::vector<size_t> cycleAt_;  // per binding, the last button a cycle pressed
  // Per binding, the button its key holds down: a held key is a finger on the button (the
  // grenade comes out on the press and is thrown on the release).
  std::vector<Ref<SceneObject>> pressed_;
  float lookX_ = 0, lookY_ = 0;  // mouse motion since the last frame, pixels
  bool cursorFree_ = false;
  std::vector<_SDL_GameController*> pads_;
  Ref<SceneObject> editing_;
  std::string editText_;
};

}  // namespace outbreak
