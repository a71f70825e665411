/*
 * Translates SDL events into the game's InputEvents and pushes them on the queue it is handed.
 * Handle deals with what arrives as events, while ReadPads polls the sticks and pushes only when
 * they differ from the last reading. The open controllers in pads_ serve both the polling and
 * Rumble, and OpenPads rebuilds that list when a controller comes or goes.
 */
#include "app/client/desktop_controls.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/input/input_queue.h"

namespace outbreak {

namespace {

constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerHeld = 0.5f;

// SDL axes run from -32768 to 32767, so full negative lands just past -1 and is clamped. The dead
// zone is cut off without rescaling: 0.19 reads as 0, while 0.25 stays 0.25.
float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  const float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
  return std::abs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

DesktopControls::~DesktopControls() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

// SDL's joystick indices shift as devices come and go, so the whole list is closed and reopened
// rather than patched.
void DesktopControls::OpenPads() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
}

void DesktopControls::Handle(const SDL_Event& e, InputQueue& queue, bool captured,
                             bool buttonsAsKeys) {
  using Kind = KeyTrigger::Kind;
  using Event = InputEvent::Kind;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a key held down gives one press and one release.
      if (!e.key.repeat)
        queue.Push(InputEvent::Key({Kind::Key, e.key.keysym.sym}, e.type == SDL_KEYDOWN));
      break;
    case SDL_TEXTINPUT: {
      InputEvent typed;
      typed.kind = Event::Text;
      typed.text = e.text.text;
      queue.Push(std::move(typed));
      break;
    }
    case SDL_MOUSEMOTION:
      if (captured) {
        InputEvent look;
        look.kind = Event::Look;
        look.amount = {static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
        queue.Push(std::move(look));
      } else if (e.motion.state & SDL_BUTTON_LMASK) {
        queue.Push(InputEvent::Pointer(
            Event::PointerMove, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // An aiming mouse fires and aims; a free one points at the widgets.
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const bool left = e.button.button == SDL_BUTTON_LEFT;
      const Vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      // Tested before the mode, so a press begun on a widget ends as PointerUp even if the mouse
      // was captured in between; otherwise the widget would miss its release.
      if (!down && left && pointerDown_) {
        pointerDown_ = false;
        queue.Push(InputEvent::Pointer(Event::PointerUp, at));
      } else if (captured || buttonsAsKeys) {
        // A new press is a key's: a widget's press whose lift never came is over.
        if (down && left) pointerDown_ = false;
        queue.Push(InputEvent::Key({Kind::Mouse, e.button.button}, down));
      } else if (left && down) {
        pointerDown_ = true;
        queue.Push(InputEvent::Pointer(Event::PointerDown, at));
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      // A wheel step has no release of its own, so only a press is pushed; a purely sideways
      // scroll has y at 0 and is skipped.
      if (e.wheel.y != 0) queue.Push(InputEvent::Key({Kind::Wheel, e.wheel.y > 0 ? 1 : -1}, true));
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      OpenPads();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      queue.Push(
          InputEvent::Key({Kind::PadButton, e.cbutton.button}, e.type == SDL_CONTROLLERBUTTONDOWN));
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
          e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // A raw value of 16384 is the first to count as held.
        const bool held = static_cast<float>(e.caxis.value) / 32767.0f > kTriggerHeld;
        queue.Push(InputEvent::Key(
            {Kind::PadTrigger, e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1 : 0}, held));
      }
      break;
    default:
      break;
  }
}

void DesktopControls::ReadPads(InputQueue& queue) {
  Vec2 move{0.0f}, look{0.0f};
  for (SDL_GameController* pad : pads_) {
    const float x = Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), y = Axis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    // SDL's stick y grows downward, so it is negated to make forward positive. Of several pads,
    // the last one with its stick off centre sets the move, while the looks add up.
    if (x != 0 || y != 0) move = {x, -y};
    look += Vec2(Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX), Axis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
  }
  // Letting go of the sticks is a change too, so one event with zeros still goes out.
  if (move == padMove_ && look == padLook_) return;
  padMove_ = move;
  padLook_ = look;
  InputEvent sticks;
  sticks.kind = InputEvent::Kind::PadSticks;
  sticks.amount = move;
  sticks.look = look;
  queue.Push(std::move(sticks));
}

void DesktopControls::Rumble(int milliseconds) {
  for (SDL_GameController* pad : pads_)
    SDL_GameControllerRumble(pad, 0x6000, 0x6000, static_cast<Uint32>(milliseconds));
}

}  // namespace outbreak
