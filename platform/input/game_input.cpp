#include "platform/input/game_input.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/third_person_input.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/touch_control.h"

namespace outbreak {

void GameInput::SetBindings(KeyBindings bindings) {
  bindings_ = std::move(bindings);
  held_.assign(bindings_.bindings.size(), false);
  cycleAt_.assign(bindings_.bindings.size(), 0);
  keyHeld_.assign(bindings_.bindings.size(), Ref<Component>());
}

void GameInput::Send(InputEvent event) {
  queue_.Push(std::move(event));
  Deliver();
}

void GameInput::Deliver() {
  queue_.Deliver([this](const InputEvent& e) { Handle(e); });
}

const ScreenLayout& GameInput::Screen() {
  screen_.Lay(engine_, Camera::ScreenWidth(), Camera::ScreenHeight(), tints_);
  return screen_;
}

std::vector<std::string> GameInput::TakeWindowRequests() {
  std::vector<std::string> taken;
  taken.swap(windowRequests_);
  return taken;
}

void GameInput::Handle(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::PointerDown:
      PointerDown(e.finger, e.point);
      break;
    case Kind::PointerMove:
      PointerMove(e.finger, e.point);
      break;
    case Kind::PointerUp:
      PointerMove(e.finger, e.point);
      PointerUp(e.finger);
      break;
    case Kind::Trigger:
      if (!EditingKey(e.trigger, e.down)) Trigger(e.trigger, e.down);
      break;
    case Kind::Text:
      if (editing_) editText_ += e.text;
      break;
    case Kind::Look:
      mouseLook_ += e.amount;
      break;
    case Kind::PadSticks:
      padMove_ = e.amount;
      padLook_ = e.look;
      break;
  }
}

bool GameInput::PressWidget(Component& widget) {
  if (!TakesPresses(widget)) return false;
  if (auto* button = dynamic_cast<Button*>(&widget)) return button->Click();
  if (auto* toggle = dynamic_cast<Toggle*>(&widget)) {
    toggle->Click();
    return false;
  }
  if (dynamic_cast<InputField*>(&widget) && editing_.get() != &widget.object()) {
    editing_ = &widget.object();
    editText_ = static_cast<InputField&>(widget).text();
  }
  return false;
}

void GameInput::PointerDown(int finger, Vec2 point) {
  PointerUp(finger);  // a finger that comes down again without lifting lifts first
  Component* widget = Screen().WidgetAt(point.x, point.y);
  if (editing_ && (!widget || &widget->object() != editing_.get())) EndEditing();
  if (!widget || !TakesPresses(*widget)) return;
  if (dynamic_cast<TouchControl*>(widget)) {
    drags_[finger] = {Ref<Component>(widget), point};
    PointerMove(finger, point);
    return;
  }
  if (PressWidget(*widget)) fingerHeld_[finger] = Ref<Component>(widget);
}

void GameInput::PointerMove(int finger, Vec2 point) {
  auto it = drags_.find(finger);
  if (it == drags_.end()) return;
  auto* control = static_cast<TouchControl*>(it->second.control.get());
  ScreenRect rect;
  if (!control || !screen_.RectOf(control->object(), &rect)) return;
  if (control->kind == TouchControlKind::Stick) {
    // Out to the rectangle's edge is a full push; up the screen is forward.
    const float radius = std::max(std::min(rect.w, rect.h) / 2, 1.0f);
    Vec2 push = (point - rect.Centre()) / radius;
    if (glm::length(push) > 1) push = glm::normalize(push);
    touchStick_ = {push.x, -push.y};
  } else {
    touchLook_ += screen_.ToUnits(point - it->second.last) * control->degreesPerUnit;
  }
  it->second.last = point;
}

void GameInput::PointerUp(int finger) {
  if (auto held = fingerHeld_.find(finger); held != fingerHeld_.end()) {
    // The lift reaches the button it pressed, whatever the press did to it meanwhile.
    if (auto* button = static_cast<Button*>(held->second.get())) button->Release();
    fingerHeld_.erase(held);
  }
  if (auto drag = drags_.find(finger); drag != drags_.end()) {
    auto* control = static_cast<TouchControl*>(drag->second.control.get());
    if (control && control->kind == TouchControlKind::Stick) touchStick_ = {0, 0};
    drags_.erase(drag);
  }
}

void GameInput::EndEditing() {
  auto* field = editing_.get() ? editing_->GetComponent<InputField>() : nullptr;
  editing_ = nullptr;
  if (!field) return;
  // The text, its change and the end of the edit, as the field has it.
  field->SetText(editText_);
  field->EndEdit();
}

bool GameInput::EditingKey(const KeyTrigger& trigger, bool down) {
  if (!editing_ || trigger.kind != KeyTrigger::Kind::Key) return false;
  // While a field is typed into, keys type: bound keys do nothing.
  if (!down) return true;
  const int key = trigger.code;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
    EndEditing();
  } else if (key == SDLK_BACKSPACE && !editText_.empty()) {
    // Back over one whole UTF-8 character.
    size_t cut = editText_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(editText_[cut]) & 0xC0) == 0x80) --cut;
    editText_.erase(cut);
  }
  return true;
}

SceneObject* GameInput::Reachable(const std::string& name) {
  const ScreenLayout& screen = Screen();
  const auto& placed = screen.placed();
  for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    if (it->widget && it->object->name == name && screen.ReachOf(*it->object).reachable())
      return const_cast<SceneObject*>(it->object);
  return nullptr;
}

void GameInput::Trigger(const KeyTrigger& trigger, bool down) {
  for (size_t i = 0; i < bindings_.bindings.size(); ++i) {
    const KeyBinding& b = bindings_.bindings[i];
    if (!(b.trigger == trigger)) continue;
    const bool was = held_[i];
    held_[i] = down;
    if (!down) {
      if (auto* button = dynamic_cast<Button*>(keyHeld_[i].get())) button->Release();
      keyHeld_[i] = nullptr;
      continue;
    }
    if (was) continue;  // acts once per press, not on key repeat
    switch (b.action) {
      case KeyBinding::Action::Axis:
      case KeyBinding::Action::Input:
        break;
      case KeyBinding::Action::Press:
        for (const std::string& name : b.targets)
          if (SceneObject* o = Reachable(name)) {
            Component* widget = PointerWidgetOf(*o);
            if (PressWidget(*widget)) keyHeld_[i] = Ref<Component>(widget);
            break;
          }
        break;
      case KeyBinding::Action::Cycle: {
        const size_t n = b.targets.size();
        for (size_t tries = 1; tries <= n; ++tries) {
          const size_t next = (cycleAt_[i] + n + static_cast<size_t>(b.step) * tries) % n;
          if (SceneObject* o = Reachable(b.targets[next])) {
            cycleAt_[i] = next;
            Component* widget = PointerWidgetOf(*o);
            if (PressWidget(*widget))
              if (auto* button = dynamic_cast<Button*>(widget)) button->Release();
            break;
          }
        }
        break;
      }
      case KeyBinding::Action::Window:
        if (b.name != "cursor") windowRequests_.push_back(b.name);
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

void GameInput::ReleaseMouse() {
  for (size_t i = 0; i < bindings_.bindings.size(); ++i)
    if (bindings_.bindings[i].trigger.kind == KeyTrigger::Kind::Mouse) held_[i] = false;
  mouseLook_ = {0, 0};
}

void GameInput::Apply(float unscaledSeconds) {
  ThirdPersonInput* input = ThirdPersonInput::Controlled(engine_);
  Vec2 stick{0.0f};
  Vec2 look = mouseLook_ * bindings_.mouseDegreesPerPixel + touchLook_;
  mouseLook_ = touchLook_ = {0, 0};
  bool holding = !drags_.empty();
  for (size_t i = 0; i < bindings_.bindings.size(); ++i) {
    const KeyBinding& b = bindings_.bindings[i];
    if (!held_[i]) continue;
    if (b.action == KeyBinding::Action::Axis) (b.name == "Vertical" ? stick.y : stick.x) += b.value;
    holding |= b.action == KeyBinding::Action::Axis || b.action == KeyBinding::Action::Input;
  }
  if (padMove_ != Vec2(0.0f)) stick = padMove_;
  stick += touchStick_;
  look += padLook_ * bindings_.padDegreesPerSecond * unscaledSeconds;
  holding |= padMove_ != Vec2(0.0f);
  if (!input) return;
  if (look.x != 0) input->Set("CameraAngle", input->CameraAngle + look.x);
  if (look.y != 0) input->Set("CameraPitch", input->CameraPitch - look.y);
  if (!holding && !drove_) return;
  drove_ = holding;
  input->Set("Horizontal", std::clamp(stick.x, -1.0f, 1.0f));
  input->Set("Vertical", std::clamp(stick.y, -1.0f, 1.0f));
  for (std::string_view button : ThirdPersonInput::kButtons) {
    bool held = false;
    for (size_t i = 0; i < bindings_.bindings.size(); ++i)
      held |= held_[i] && bindings_.bindings[i].action == KeyBinding::Action::Input &&
              bindings_.bindings[i].name == button;
    input->Set(button, held ? 1.0f : 0.0f);
  }
}

}  // namespace outbreak
