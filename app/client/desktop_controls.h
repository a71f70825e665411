#pragma once
// A desktop player's hands: the keyboard, the mouse and game controllers, turned into the game's
// input events (platform/input) and pushed into its one queue, so that they reach the game the
// way a finger, the driver and the bot do.
#include <vector>

#include "platform/engine/math.h"

union SDL_Event;
struct _SDL_GameController;

namespace outbreak {

class InputQueue;

class DesktopControls {
 public:
  DesktopControls() = default;
  ~DesktopControls();
  DesktopControls(const DesktopControls&) = delete;
  DesktopControls& operator=(const DesktopControls&) = delete;

  // One device event. `captured`: the mouse aims (relative mode) rather than points, so its
  // buttons are bound triggers and its motion turns the camera. `buttonsAsKeys`: the mouse
  // points, but its buttons are keys (the keys panel waits for one). A button that came down on
  // a widget lifts off it, whatever the mode is by then.
  void Handle(const SDL_Event& event, InputQueue& queue, bool captured, bool buttonsAsKeys = false);
  // Once a frame: where the controllers' sticks stand, when that changed.
  void ReadPads(InputQueue& queue);
  // A short buzz of every plugged pad that has a motor.
  void Rumble(int milliseconds);

 private:
  void OpenPads();

  std::vector<_SDL_GameController*> pads_;
  Vec2 padMove_{0.0f}, padLook_{0.0f};
  bool pointerDown_ = false;  // the left button came down as a pointer on the widgets
};

}  // namespace outbreak
