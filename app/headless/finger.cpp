/*
 * Turns a place into a scene object, asks the current screen layout whether a finger can reach it,
 * and sends the matching events to the game's input. Click, PressButton, SetToggle and TypeText
 * share ReachWidget and send nothing unless it returns Ok. PressButton and ReleaseButton are tied
 * together by session.heldFingers, keyed by the object's path, so a release needs an earlier
 * press. CheckReach and CheckFocus send no events.
 */
#include "app/headless/finger.h"

#include <SDL2/SDL_keycode.h>

#include "app/headless/script_session.h"
#include "platform/engine/engine.h"
#include "platform/input/game_input.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace outbreak {

namespace {

const char* Named(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Button:
      return "button";
    case WidgetKind::Toggle:
      return "toggle";
    case WidgetKind::InputField:
      return "input field";
  }
  return "widget";
}

// Goes with Named: a new WidgetKind needs a case in both, or it falls through to "widget" and to
// never being carried.
bool Carries(const SceneObject& o, WidgetKind kind) {
  switch (kind) {
    case WidgetKind::Button:
      return o.GetComponent<Button>() != nullptr;
    case WidgetKind::Toggle:
      return o.GetComponent<Toggle>() != nullptr;
    case WidgetKind::InputField:
      return o.GetComponent<InputField>() != nullptr;
  }
  return false;
}

// The object a place names: the object itself, the one a component is on, or the one a
// reference points to.
StepResult ObjectOf(const Place& place, SceneObject** out) {
  if (place.isObject) {
    *out = place.object;
    if (!*out) return StepResult::Failed("there is no object at " + place.name);
    return StepResult::Ok();
  }
  // Without a field the place is the component itself, so its object is there to take.
  if (!place.type) {
    *out = &place.component->object();
    return StepResult::Ok();
  }
  // A value of another type and an unset reference both end as a null object, reported below as
  // none. A field that is no reference at all, such as an int, is an Error, since no later frame
  // can make it a widget.
  const Value v = place.type->get(place.address);
  if (place.type->kind == FieldKind::ObjectRef) {
    *out = v.as<Ref<SceneObject>>() ? v.as<Ref<SceneObject>>()->get() : nullptr;
  } else if (place.type->kind == FieldKind::ComponentRef) {
    Component* c = v.as<Ref<Component>>() ? v.as<Ref<Component>>()->get() : nullptr;
    *out = c ? &c->object() : nullptr;
  } else {
    return StepResult::Error(place.name + " is " + KindOf(place) + ", not a widget");
  }
  if (!*out) return StepResult::Failed(place.name + " is none");
  return StepResult::Ok();
}

// The widget's object and the point a finger presses it at, or why it cannot.
StepResult ReachWidget(ScriptSession& session, const Place& place, WidgetKind kind,
                       SceneObject** object, Vec2* point) {
  if (StepResult r = ObjectOf(place, object); !r.ok()) return r;
  // A class target that is no widget of the kind is the script's mistake, not the game's.
  if (!place.isObject && !place.type && !Carries(**object, kind))
    return StepResult::Error(place.component->type().name + " is not a " + Named(kind));
  // For an object path or a reference, the lack of the widget is Failed rather than Error, because
  // what stands there depends on the scene's state.
  if (!Carries(**object, kind))
    return StepResult::Failed((*object)->Path() + " carries no " + Named(kind));
  const ScreenLayout& screen = session.input().Screen();
  // Reach is worked out at the moment of the call, so the point is good for a press sent right
  // away and should not be kept for a later frame.
  const outbreak::Reach reach = screen.ReachOf(**object);
  if (!reach.reachable())
    return StepResult::Failed((*object)->Path() + " " + screen.Describe(reach));
  *point = reach.point;
  return StepResult::Ok();
}

// Down and up share one finger number and one point, with no frame run between them.
void Tap(GameInput& input, Vec2 point, int finger) {
  input.Send(InputEvent::Pointer(InputEvent::Kind::PointerDown, point, finger));
  input.Send(InputEvent::Pointer(InputEvent::Kind::PointerUp, point, finger));
}

void Key(GameInput& input, int key) {
  input.Send(InputEvent::Key({KeyTrigger::Kind::Key, key}, true));
  input.Send(InputEvent::Key({KeyTrigger::Kind::Key, key}, false));
}

}  // namespace

StepResult Click(ScriptSession& session, const Place& place) {
  SceneObject* object = nullptr;
  Vec2 point;
  if (StepResult r = ReachWidget(session, place, WidgetKind::Button, &object, &point); !r.ok())
    return r;
  Tap(session.input(), point, ScriptSession::kTapFinger);
  return StepResult::Ok();
}

StepResult PressButton(ScriptSession& session, const Place& place) {
  SceneObject* object = nullptr;
  Vec2 point;
  if (StepResult r = ReachWidget(session, place, WidgetKind::Button, &object, &point); !r.ok())
    return r;
  const std::string path = object->Path();
  // Checked before a finger number is taken, so a refused second press changes nothing and the
  // first hold stays as it was.
  if (session.heldFingers.contains(path)) return StepResult::Failed(path + " is held down already");
  // Each held button gets its own finger number, so several can be down at once and be lifted in
  // any order.
  const ScriptSession::HeldFinger held{session.nextFinger++, point};
  session.heldFingers[path] = held;
  session.input().Send(InputEvent::Pointer(InputEvent::Kind::PointerDown, point, held.finger));
  return StepResult::Ok();
}

StepResult ReleaseButton(ScriptSession& session, const Place& place) {
  SceneObject* object = nullptr;
  // ObjectOf is used instead of ReachWidget, so a button that was covered or disabled after the
  // press can still be released.
  if (StepResult r = ObjectOf(place, &object); !r.ok()) return r;
  auto it = session.heldFingers.find(object->Path());
  if (it == session.heldFingers.end())
    return StepResult::Failed(object->Path() + " is not held down: press it first");
  // Copied before the erase, which invalidates the iterator. The lift goes to the point of the
  // press, even if the button has moved since.
  const ScriptSession::HeldFinger held = it->second;
  session.heldFingers.erase(it);
  session.input().Send(InputEvent::Pointer(InputEvent::Kind::PointerUp, held.point, held.finger));
  return StepResult::Ok();
}

StepResult SetToggle(ScriptSession& session, const Place& place, bool on) {
  SceneObject* object = nullptr;
  Vec2 point;
  if (StepResult r = ReachWidget(session, place, WidgetKind::Toggle, &object, &point); !r.ok())
    return r;
  // A tap flips the toggle, so one already in the wanted state is left alone. The reach check
  // above has run by then, so an unreachable toggle fails even when no tap is needed.
  if (object->GetComponent<Toggle>()->isOn() != on)
    Tap(session.input(), point, ScriptSession::kTapFinger);
  return StepResult::Ok();
}

StepResult TypeText(ScriptSession& session, const Place& place, const std::string& text) {
  SceneObject* object = nullptr;
  Vec2 point;
  if (StepResult r = ReachWidget(session, place, WidgetKind::InputField, &object, &point); !r.ok())
    return r;
  GameInput& input = session.input();
  Tap(input, point, ScriptSession::kTapFinger);
  // Key and text events name no target, so the focus must be on this field before anything is
  // typed; otherwise the backspaces and the text could go to another one.
  if (input.editing() != object)
    return StepResult::Failed(object->Path() + " took no focus from the tap");
  while (!input.editText().empty()) Key(input, SDLK_BACKSPACE);
  // The field is empty by now, so the text replaces the old content instead of being added to it.
  // It travels as a single event, however long it is.
  InputEvent typed;
  typed.kind = InputEvent::Kind::Text;
  typed.text = text;
  input.Send(std::move(typed));
  Key(input, SDLK_RETURN);
  return StepResult::Ok();
}

StepResult TapAt(ScriptSession& session, Vec2 units) {
  GameInput& input = session.input();
  const ScreenLayout& screen = input.Screen();
  const Vec2 point = screen.ToPixels(units);
  // The bounds are tested in pixels, after the conversion from layout units. No widget is looked
  // up, so a tap on an empty spot of the screen still returns Ok.
  if (!screen.screen().Contains(point.x, point.y))
    return StepResult::Failed("(" + std::to_string(units.x) + ", " + std::to_string(units.y) +
                              ") is off screen");
  Tap(input, point, ScriptSession::kTapFinger);
  return StepResult::Ok();
}

StepResult CheckReach(ScriptSession& session, const Place& place, bool reachable) {
  SceneObject* object = nullptr;
  if (StepResult r = ObjectOf(place, &object); !r.ok()) return r;
  const ScreenLayout& screen = session.input().Screen();
  const outbreak::Reach reach = screen.ReachOf(*object);
  // Compares two flags: for `unreachable` the wanted value is false, so a covered widget gives
  // false == false and passes. No widget kind is asked for.
  if (reach.reachable() == reachable) return StepResult::Ok();
  return StepResult::Failed("expected " + object->Path() +
                            (reachable ? " reachable" : " unreachable") + " but it " +
                            screen.Describe(reach));
}

StepResult CheckFocus(ScriptSession& session, const Place& place) {
  SceneObject* object = nullptr;
  if (StepResult r = ObjectOf(place, &object); !r.ok()) return r;
  const SceneObject* focused = session.input().focused();
  // Compares identity, so focus on a child or parent of the object does not count. No focus at all
  // is null and never matches, since ObjectOf returned a real object.
  if (focused == object) return StepResult::Ok();
  return StepResult::Failed("expected the focus on " + object->Path() + " but it " +
                            (focused ? "is on " + focused->Path() : std::string("shows nowhere")));
}

}  // namespace outbreak
