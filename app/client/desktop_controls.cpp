#include "app/client/desktop_controls.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "app/headless/widgets.h"
#include "platform/engine/engine.h"
#include "platform/kit/third_person_input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen_layout.h"
#include "platform/ui/toggle.h"

namespace outbreak {

namespace {

constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerHeld = 0.5f;

// The input the driver's `input` command would reach.
ThirdPersonInput* Controlled(const Engine& engine) {
  for (SceneObject* player : engine.FindAllWithTag("Player"))
    for (ThirdPersonInput* input : player->GetComponents<ThirdPersonInput>())
      if (input->isActiveAndEnabled()) return input;
  return nullptr;
}

Place PlaceOf(SceneObject& widget) {
  Place p;
  p.isObject = true;
  p.object = &widget;
  p.name = widget.Path();
  return p;
}

// The top-most widget of that name a finger could press now: shown, on screen and not covered.
SceneObject* Reachable(const ScreenLayout& screen, const std::string& name) {
  const auto& placed = screen.placed();
  for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    if (it->widget && it->object->name == name && screen.ReachOf(*it->object).reachable())
      return const_cast<SceneObject*>(it->object);
  return nullptr;
}

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  const float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
  return std::abs(v) < kStickDeadZone ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

DesktopControls::~DesktopControls() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

void DesktopControls::OpenPads() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
}

void DesktopControls::EndEditing() {
  SceneObject* field = editing_.get();
  if (!field && !SDL_IsTextInputActive()) return;
  editing_ = nullptr;
  SDL_StopTextInput();
  if (!field) return;
  // The driver's `type`: the text, its change and the end of the edit, all at once.
  TypeText(PlaceOf(*field), editText_);
}

void DesktopControls::Point(float x, float y, const ScreenLayout& screen) {
  Component* pressed = screen.WidgetAt(x, y);
  SceneObject* widget = pressed && TakesPresses(*pressed) ? &pressed->object() : nullptr;
  if (widget != editing_.get()) EndEditing();
  if (!widget) return;
  if (auto* input = widget->GetComponent<InputField>(); input && !editing_) {
    editing_ = widget;
    editText_ = input->text();
    SDL_StartTextInput();
  } else if (auto* toggle = widget->GetComponent<Toggle>()) {
    SetToggle(PlaceOf(*widget), !toggle->isOn());
  } else {
    Click(PlaceOf(*widget));
  }
}

void DesktopControls::Trigger(const KeyTrigger& trigger, bool down, const ScreenLayout& screen,
                              Requests& requests) {
  cycleAt_.resize(bindings_.bindings.size(), 0);
  pressed_.resize(bindings_.bindings.size());
  for (size_t i = 0; i < bindings_.bindings.size(); ++i) {
    const KeyBinding& b = bindings_.bindings[i];
    if (!(b.trigger == trigger)) continue;
    const bool was = held_[i];
    held_[i] = down;
    if (!down) {
      if (SceneObject* widget = pressed_[i].get()) ReleaseButton(PlaceOf(*widget));
      pressed_[i] = nullptr;
      continue;
    }
    if (was) continue;  // acts once per press, not on key repeat
    switch (b.action) {
      case KeyBinding::Action::Axis:
      case KeyBinding::Action::Input:
        break;
      case KeyBinding::Action::Press:
        for (const std::string& name : b.targets)
          if (SceneObject* widget = Reachable(screen, name)) {
            if (PressButton(PlaceOf(*widget)).ok()) pressed_[i] = widget;
            break;
          }
        break;
      case KeyBinding::Action::Cycle: {
        const size_t n = b.targets.size();
        for (size_t tries = 1; tries <= n; ++tries) {
          const size_t next = (cycleAt_[i] + n + static_cast<size_t>(b.step) * tries) % n;
          if (SceneObject* widget = Reachable(screen, b.targets[next])) {
            cycleAt_[i] = next;
            Click(PlaceOf(*widget));
            break;
          }
        }
        break;
      }
      case KeyBinding::Action::Window:
        if (b.name == "fullscreen") requests.fullscreen = true;
        if (b.name == "overlay") requests.overlay = true;
        break;
    }
  }
  // Wheel notches and other momentary triggers hold nothing.
  if (trigger.kind == KeyTrigger::Kind::Wheel)
    for (size_t i = 0; i < bindings_.bindings.size(); ++i)
      if (bindings_.bindings[i].trigger == trigger) held_[i] = false;
  cursorFree_ = false;
  for (size_t i = 0; i < bindings_.bindings.size(); ++i)
    if (held_[i] && bindings_.bindings[i].action == KeyBinding::Action::Window &&
        bindings_.bindings[i].name == "cursor")
      cursorFree_ = true;
}

DesktopControls::Requests DesktopControls::Handle(const SDL_Event& e, const ScreenLayout& screen,
                                                  bool captured) {
  Requests requests;
  using Kind = KeyTrigger::Kind;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (editing_ && e.type == SDL_KEYDOWN) {
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
          EndEditing();
        } else if (key == SDLK_BACKSPACE && !editText_.empty()) {
          // Back over one whole UTF-8 character.
          size_t cut = editText_.size() - 1;
          while (cut > 0 && (static_cast<unsigned char>(editText_[cut]) & 0xC0) == 0x80) --cut;
          editText_.erase(cut);
        }
        break;
      }
      if (!e.key.repeat)
        Trigger({Kind::Key, e.key.keysym.sym}, e.type == SDL_KEYDOWN, screen, requests);
      break;
    case SDL_TEXTINPUT:
      if (editing_) editText_ += e.text.text;
      break;
    case SDL_MOUSEMOTION:
      if (captured) {
        lookX_ += static_cast<float>(e.motion.xrel);
        lookY_ += static_cast<float>(e.motion.yrel);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // An aiming mouse fires and aims; a free one points at the widgets.
      if (captured)
        Trigger({Kind::Mouse, e.button.button}, e.type == SDL_MOUSEBUTTONDOWN, screen, requests);
      else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
        Point(static_cast<float>(e.button.x), static_cast<float>(e.button.y), screen);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.y != 0) Trigger({Kind::Wheel, e.wheel.y > 0 ? 1 : -1}, true, screen, requests);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      OpenPads();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Trigger({Kind::PadButton, e.cbutton.button}, e.type == SDL_CONTROLLERBUTTONDOWN, screen,
              requests);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
          e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool held = static_cast<float>(e.caxis.value) / 32767.0f > kTriggerHeld;
        Trigger({Kind::PadTrigger, e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1 : 0}, held,
                screen, requests);
      }
      break;
    default:
      break;
  }
  return requests;
}

void DesktopControls::Rumble(int milliseconds) {
  for (SDL_GameController* pad : pads_)
    SDL_GameControllerRumble(pad, 0x6000, 0x6000, static_cast<Uint32>(milliseconds));
}

void DesktopControls::ReleaseMouse() {
  for (size_t i = 0; i < bindings_.bindings.size(); ++i)
    if (bindings_.bindings[i].trigger.kind == KeyTrigger::Kind::Mouse) held_[i] = false;
  lookX_ = lookY_ = 0;
}

void DesktopControls::Apply(Engine& engine, float unscaledSeconds) {
  ThirdPersonInput* input = Controlled(engine);
  if (!input) {
    lookX_ = lookY_ = 0;
    return;
  }
  float stick[2] = {0, 0};  // Horizontal, Vertical
  for (size_t i = 0; i < bindings_.bindings.size(); ++i) {
    const KeyBinding& b = bindings_.bindings[i];
    if (held_[i] && b.action == KeyBinding::Action::Axis) stick[b.name == "Vertical"] += b.value;
  }
  float look[2] = {lookX_ * bindings_.mouseDegreesPerPixel,
                   lookY_ * bindings_.mouseDegreesPerPixel};
  lookX_ = lookY_ = 0;
  for (SDL_GameController* pad : pads_) {
    const float x = Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), y = Axis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    if (x != 0 || y != 0) {
      stick[0] = x;
      stick[1] = -y;
    }
    const float turn = bindings_.padDegreesPerSecond * unscaledSeconds;
    look[0] += Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX) * turn;
    look[1] += Axis(pad, SDL_CONTROLLER_AXIS_RIGHTY) * turn;
  }
  input->Set("Horizontal", std::clamp(stick[0], -1.0f, 1.0f));
  input->Set("Vertical", std::clamp(stick[1], -1.0f, 1.0f));
  if (look[0] != 0) input->Set("CameraAngle", input->CameraAngle + look[0]);
  if (look[1] != 0) input->Set("CameraPitch", input->CameraPitch - look[1]);
  for (std::string_view button : ThirdPersonInput::kButtons) {
    bool held = false;
    for (size_t i = 0; i < bindings_.bindings.size(); ++i)
      held |= held_[i] && bindings_.bindings[i].action == KeyBinding::Action::Input &&
              bindings_.bindings[i].name == button;
    input->Set(button, held ? 1.0f : 0.0f);
  }
}

bool DesktopControls::WantsCapture(const Engine& engine, bool overlayOpen) const {
  if (overlayOpen || cursorFree_ || editing_) return false;
  if (engine.time().timeScale <= kPausedTimeScale * 10) return false;
  return Controlled(engine) != nullptr;
}

}  // namespace outbreak
