#include "platform/input/game_input.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/kit/camera.h"
#include "platform/kit/third_person_input.h"
#include "platform/services/look_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/touch_control.h"

namespace outbreak {
namespace {

// "CloseButton" names every object of that name; "infoDialogeMenu/CloseButton" only the one
// whose parent is named infoDialogeMenu.
bool Names(std::string_view name, const SceneObject& object) {
  const SceneObject* o = &object;
  while (!name.empty()) {
    const size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (!o || o->name != last) return false;
    name = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    o = o->parent();
  }
  return true;
}

bool IsCharacterButton(std::string_view name) {
  const auto& names = ThirdPersonInput::kButtons;
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void GameInput::SetBindings(KeyBindings bindings, std::optional<std::filesystem::path> playerFile) {
  keys_.Use(std::move(bindings), std::move(playerFile));
  FollowKeys();
}

void GameInput::FollowKeys() {
  if (keysRevision_ == keys_.revision()) return;
  keysRevision_ = keys_.revision();
  for (const Ref<Component>& held : keyHeld_)
    if (auto* button = dynamic_cast<Button*>(held.get())) button->Release();
  bound_ = keys_.bindings();
  const size_t n = bound_.bindings.size();
  held_.assign(n, false);
  cycleAt_.assign(n, 0);
  keyHeld_.assign(n, Ref<Component>());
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

const ScreenLayout& GameInput::KeysScreen() {
  // Keys are not fingers: the touch stick and pad, which a desktop does not show, cover nothing.
  keysScreen_.Lay(engine_, Camera::ScreenWidth(), Camera::ScreenHeight(), tints_, false);
  return keysScreen_;
}

std::vector<std::string> GameInput::TakeWindowRequests() {
  std::vector<std::string> taken;
  taken.swap(windowRequests_);
  return taken;
}

void GameInput::Handle(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  FollowKeys();
  // The mouse or a finger on the screen: the keys' focus hides until a key brings it back.
  if (e.kind == Kind::PointerDown || e.kind == Kind::PointerMove || e.kind == Kind::PointerUp)
    focusShown_ = false;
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
      // The keys panel waiting for a key hears it before the focus and the bindings do.
      if (!keys_.Offer(e.trigger, e.down) && !NavigationKey(e.trigger, e.down) &&
          !EditingKey(e.trigger, e.down))
        Trigger(e.trigger, e.down);
      break;
    case Kind::Text:
      if (editing_) editText_ += e.text;
      break;
    case Kind::Look:
      mouseLook_ += e.amount;
      break;
    case Kind::PadSticks:
      NavigationStick(e.amount);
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
  if (auto* control = dynamic_cast<TouchControl*>(widget)) {
    drags_[finger] = {Ref<Component>(widget), point};
    if (control->kind == TouchControlKind::Hold) {
      // The character feels the finger at once, as it feels the stick.
      if (ThirdPersonInput* input = ThirdPersonInput::Controlled(engine_);
          input && IsCharacterButton(control->button))
        input->Set(control->button, 1.0f);
      return;
    }
    PointerMove(finger, point);
    return;
  }
  // What a click presses is where Tab goes on from.
  focus_ = &widget->object();
  if (PressWidget(*widget)) fingerHeld_[finger] = Ref<Component>(widget);
}

void GameInput::PointerMove(int finger, Vec2 point) {
  auto it = drags_.find(finger);
  if (it == drags_.end()) return;
  auto* control = static_cast<TouchControl*>(it->second.control.get());
  ScreenRect rect;
  if (!control || !screen_.RectOf(control->object(), &rect)) return;
  if (control->kind == TouchControlKind::Hold) {
    // A held button stays held wherever the finger slides.
  } else if (control->kind == TouchControlKind::Stick) {
    // Out to the rectangle's edge is a full push on each axis; up the screen is forward.
    const float radius = std::max(std::min(rect.w, rect.h) / 2, 1.0f);
    const Vec2 push = glm::clamp((point - rect.Centre()) / radius, Vec2(-1.0f), Vec2(1.0f));
    // To a ten-thousandth: a push given in those steps comes out of the thumb exactly as given,
    // whatever the stick's size on this screen.
    auto step = [](float v) { return std::round(v * 10000.0f) / 10000.0f; };
    touchStick_ = {step(push.x), step(-push.y)};
    // The character feels the thumb at once, as it feels the turn below.
    if (ThirdPersonInput* input = ThirdPersonInput::Controlled(engine_)) {
      input->Set("Horizontal", touchStick_.x);
      input->Set("Vertical", touchStick_.y);
    }
  } else if (ThirdPersonInput* input = ThirdPersonInput::Controlled(engine_)) {
    // To a ten-thousandth of a degree, as the stick's push above.
    const Vec2 turn =
        glm::round(screen_.ToUnits(point - it->second.last) * control->degreesPerUnit * 10000.0f) /
        10000.0f;
    if (turn.x != 0) input->Set("CameraAngle", input->CameraAngle + turn.x);
    if (turn.y != 0) input->Set("CameraPitch", input->CameraPitch - turn.y);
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
    const Ref<Component> control = drag->second.control;
    drags_.erase(drag);
    LetGo(control.get());
  }
}

void GameInput::LetGo(const Component* lifted) {
  const auto* control = static_cast<const TouchControl*>(lifted);
  ThirdPersonInput* input = ThirdPersonInput::Controlled(engine_);
  if (!control || control->kind == TouchControlKind::Stick) {
    touchStick_ = {0, 0};
    if (control && input) {
      input->Set("Horizontal", 0);
      input->Set("Vertical", 0);
    }
  }
  if (!control || control->kind != TouchControlKind::Hold || !input) return;
  // Another finger, or a key, may still hold the same button.
  if (!IsCharacterButton(control->button) || buttonHeld(control->button)) return;
  for (size_t i = 0; i < bindings().bindings.size(); ++i)
    if (held_[i] && bindings().bindings[i].action == KeyBinding::Action::Input &&
        bindings().bindings[i].name == control->button)
      return;
  input->Set(control->button, 0.0f);
}

bool GameInput::buttonHeld(std::string_view button) const {
  for (const auto& [finger, drag] : drags_) {
    const auto* control = static_cast<const TouchControl*>(drag.control.get());
    if (control && control->kind == TouchControlKind::Hold && control->button == button)
      return true;
  }
  return false;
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
  const ScreenLayout& screen = KeysScreen();
  const auto& placed = screen.placed();
  for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    if (it->widget && Names(name, *it->object) && screen.ReachOf(*it->object).reachable())
      return const_cast<SceneObject*>(it->object);
  return nullptr;
}

bool GameInput::Trigger(const KeyTrigger& trigger, bool down) {
  // A press or cycle binding that pressed a button takes the key: the key's later bindings do
  // nothing (Space closes the dialog rather than jumping as well).
  bool pressed = false;
  for (size_t i = 0; i < bindings().bindings.size(); ++i) {
    const KeyBinding& b = bindings().bindings[i];
    if (!(b.trigger == trigger)) continue;
    if (down && pressed) continue;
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
            pressed = true;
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
            pressed = true;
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
  // Wheel notches and other momentary triggers hold nothing: what they pressed is let go at once.
  if (trigger.kind == KeyTrigger::Kind::Wheel)
    for (size_t i = 0; i < bindings().bindings.size(); ++i)
      if (bindings().bindings[i].trigger == trigger) {
        held_[i] = false;
        if (auto* button = dynamic_cast<Button*>(keyHeld_[i].get())) button->Release();
        keyHeld_[i] = nullptr;
      }
  cursorFree_ = false;
  for (size_t i = 0; i < bindings().bindings.size(); ++i)
    if (held_[i] && bindings().bindings[i].action == KeyBinding::Action::Window &&
        bindings().bindings[i].name == "cursor")
      cursorFree_ = true;
  return pressed;
}

void GameInput::ReleaseMouse() {
  for (size_t i = 0; i < bindings().bindings.size(); ++i)
    if (bindings().bindings[i].trigger.kind == KeyTrigger::Kind::Mouse) held_[i] = false;
  mouseLook_ = {0, 0};
}

void GameInput::DropLostControls() {
  if (drags_.empty()) return;
  const ScreenLayout& screen = Screen();
  for (auto it = drags_.begin(); it != drags_.end();) {
    const Component* control = it->second.control.get();
    // A hidden stick pushes nothing; a hold control put away or covered holds nothing.
    const bool kept =
        control && control->isActiveAndEnabled() &&
        (static_cast<const TouchControl*>(control)->kind != TouchControlKind::Hold ||
         screen.ReachOf(control->object()).reachable());
    if (kept) {
      ++it;
      continue;
    }
    const Ref<Component> lost = it->second.control;
    it = drags_.erase(it);
    LetGo(lost.get());
  }
}

void GameInput::Apply(float unscaledSeconds) {
  FollowKeys();
  // A touch control lost from under a finger lets the finger go.
  DropLostControls();
  FollowFocus();
  ThirdPersonInput* input = ThirdPersonInput::Controlled(engine_);
  Vec2 stick{0.0f};
  // The player's own look speed and up-down sense hold for the mouse and the pad.
  const float speed = static_cast<float>(LookSettings::speedPercent()) / 100.0f;
  const Vec2 sense(1.0f, LookSettings::invertY() ? -1.0f : 1.0f);
  Vec2 look = mouseLook_ * bindings().mouseDegreesPerPixel * speed * sense;
  mouseLook_ = {0, 0};
  bool axes = touchStick_ != Vec2(0.0f) || padMove_ != Vec2(0.0f);
  bool buttons = false;
  for (size_t i = 0; i < bindings().bindings.size(); ++i) {
    const KeyBinding& b = bindings().bindings[i];
    if (!held_[i]) continue;
    if (b.action == KeyBinding::Action::Axis) {
      (b.name == "Vertical" ? stick.y : stick.x) += b.value;
      axes = true;
    }
    buttons |= b.action == KeyBinding::Action::Input;
  }
  for (std::string_view button : ThirdPersonInput::kButtons) buttons |= buttonHeld(button);
  if (padMove_ != Vec2(0.0f)) stick = padMove_;
  stick += touchStick_;
  look += padLook_ * bindings().padDegreesPerSecond * unscaledSeconds * speed * sense;
  if (!input) return;
  if (look.x != 0) input->Set("CameraAngle", input->CameraAngle + look.x);
  if (look.y != 0) input->Set("CameraPitch", input->CameraPitch - look.y);
  // Idle hands leave the character to whatever else drives it (a script's `input` lines); they
  // write once more as they let go.
  if (axes || droveAxes_) {
    input->Set("Horizontal", std::clamp(stick.x, -1.0f, 1.0f));
    input->Set("Vertical", std::clamp(stick.y, -1.0f, 1.0f));
  }
  droveAxes_ = axes;
  if (buttons || droveButtons_)
    for (std::string_view button : ThirdPersonInput::kButtons) {
      bool held = false;
      for (size_t i = 0; i < bindings().bindings.size(); ++i)
        held |= held_[i] && bindings().bindings[i].action == KeyBinding::Action::Input &&
                bindings().bindings[i].name == button;
      input->Set(button, held || buttonHeld(button) ? 1.0f : 0.0f);
    }
  droveButtons_ = buttons;
}

const PlacedObject* GameInput::ReachableControl(int kind, std::string_view button, Vec2* point,
                                                std::string* why) {
  const ScreenLayout& screen = Screen();
  const auto& placed = screen.placed();
  const std::string name = kind == static_cast<int>(TouchControlKind::Stick) ? "stick"
                           : kind == static_cast<int>(TouchControlKind::Pad)
                               ? "touch pad"
                               : "control holding " + std::string(button);
  std::string seen;
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    const auto* control = dynamic_cast<const TouchControl*>(it->widget);
    if (!control || static_cast<int>(control->kind) != kind) continue;
    if (control->kind == TouchControlKind::Hold && control->button != button) continue;
    const Reach reach = screen.ReachOf(*it->object);
    if (reach.reachable()) {
      *point = reach.point;
      return &*it;
    }
    if (seen.empty()) seen = it->object->Path() + " " + screen.Describe(reach);
  }
  if (why) *why = seen.empty() ? "no " + name + " is shown" : seen;
  return nullptr;
}

bool GameInput::HoldStick(Vec2 push, std::string* why) {
  using Kind = InputEvent::Kind;
  const bool holding = drags_.contains(kStickFinger);
  if (push == Vec2(0.0f)) {
    if (holding)
      Send(InputEvent::Pointer(Kind::PointerUp, drags_[kStickFinger].last, kStickFinger));
    return true;
  }
  Vec2 centre;
  const PlacedObject* stick =
      ReachableControl(static_cast<int>(TouchControlKind::Stick), {}, &centre, why);
  if (!stick) {
    // The thumb can always come off a stick that went away; it cannot push one.
    if (holding)
      Send(InputEvent::Pointer(Kind::PointerUp, drags_[kStickFinger].last, kStickFinger));
    return false;
  }
  // The thumb comes down in the middle of what shows of the stick and pushes from the stick's
  // own middle.
  // Taken before the press: every event lays the screen out afresh.
  const ScreenRect rect = stick->rect;
  if (!holding) Send(InputEvent::Pointer(Kind::PointerDown, centre, kStickFinger));
  const float radius = std::max(std::min(rect.w, rect.h) / 2, 1.0f);
  const Vec2 clamped = glm::clamp(push, Vec2(-1.0f), Vec2(1.0f));
  Send(InputEvent::Pointer(Kind::PointerMove, rect.Centre() + Vec2(clamped.x, -clamped.y) * radius,
                           kStickFinger));
  return true;
}

bool GameInput::TurnCamera(Vec2 degrees, std::string* why) {
  using Kind = InputEvent::Kind;
  Vec2 start;
  const PlacedObject* pad = ReachableControl(static_cast<int>(TouchControlKind::Pad), {}, &start, why);
  if (!pad) return false;
  const float perUnit = static_cast<const TouchControl*>(pad->widget)->degreesPerUnit;
  if (perUnit == 0) {
    if (why) *why = pad->object->Path() + " turns nothing (degreesPerUnit 0)";
    return false;
  }
  const Vec2 travel = Screen().ToPixels(degrees / perUnit);
  Send(InputEvent::Pointer(Kind::PointerDown, start, kPadFinger));
  Send(InputEvent::Pointer(Kind::PointerUp, start + Vec2(travel.x, -travel.y), kPadFinger));
  return true;
}

bool GameInput::HoldButton(std::string_view button, bool held, std::string* why) {
  using Kind = InputEvent::Kind;
  const auto& names = ThirdPersonInput::kButtons;
  const auto at = std::find(names.begin(), names.end(), button);
  if (at == names.end()) {
    if (why) *why = "the character has no button named " + std::string(button);
    return false;
  }
  const int finger = kHoldFingers + static_cast<int>(at - names.begin());
  const auto holding = drags_.find(finger);
  if (!held) {
    if (holding != drags_.end())
      Send(InputEvent::Pointer(Kind::PointerUp, holding->second.last, finger));
    return true;
  }
  if (holding != drags_.end()) return true;
  Vec2 point;
  if (!ReachableControl(static_cast<int>(TouchControlKind::Hold), button, &point, why))
    return false;
  Send(InputEvent::Pointer(Kind::PointerDown, point, finger));
  return true;
}

}  // namespace outbreak
