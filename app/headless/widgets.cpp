/*
 * Presses, releases, toggles and types into UI components that are found by their fields instead
 * of their C++ class. Each action first goes through FindWidget, which resolves the place to a
 * component of the wanted Shape and, unless told otherwise, refuses one that is inactive, disabled
 * or not interactable. The action then reads and writes fields through their reflected type and
 * invokes the component's event lists.
 */
#include "app/headless/widgets.h"

#include "platform/ui/input_field.h"

#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/event_list.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {

// A kind of widget, given as the fields a component must have. HasShape tests `needs` alone and
// the strings serve messages, so `fields` has to be kept in step with `needs` by hand.
struct Shape {
  const char* name;
  const char* aName;   // "a button", "an input field"
  const char* fields;  // what makes one, for messages
  struct Need {
    const char* field;
    FieldKind kind;
  };
  std::vector<Need> needs;
};

const Shape kButton{"button",
                    "a button",
                    "a click list onClick and a flag interactable",
                    {{"onClick", FieldKind::Events}, {"interactable", FieldKind::Bool}}};
const Shape kToggle{"toggle",
                    "a toggle",
                    "a flag isOn and a click list onValueChanged",
                    {{"isOn", FieldKind::Bool}, {"onValueChanged", FieldKind::Events}}};
const Shape kInput{"input field",
                   "an input field",
                   "a text field text and click lists onValueChanged and onEndEdit",
                   {{"text", FieldKind::String},
                    {"onValueChanged", FieldKind::Events},
                    {"onEndEdit", FieldKind::Events}}};

// A field of the widget; empty when it has none of that name and kind.
struct WidgetField {
  // Null when the field was not found; get() follows it without a test, so check the WidgetField
  // first unless the shape already promises the field.
  const FieldType* type = nullptr;
  void* address = nullptr;
  explicit operator bool() const { return type != nullptr; }
  Value get() const { return type->get(address); }
};

// A field of the right name but another kind counts as absent, so callers can rely on the kind
// they asked for when they cast the address or set a Value. The address is worked out from what
// the type's ownerOf gives for c, not from c itself.
WidgetField FieldOf(Component& c, std::string_view name, FieldKind kind) {
  const FieldInfo* field = c.type().FindField(name);
  if (!field || field->type->kind != kind) return {};
  return {field->type, field->address(c.type().ownerOf(&c))};
}

bool HasShape(Component& c, const Shape& shape) {
  for (const Shape::Need& need : shape.needs)
    if (!FieldOf(c, need.field, need.kind)) return false;
  return true;
}

// Between frames, where the driver acts, removed components have already left their objects.
Component* FirstOfShape(SceneObject& object, const Shape& shape) {
  for (auto& c : object.components())
    if (HasShape(*c, shape)) return c.get();
  return nullptr;
}

// The widget a place names, and whether the player could reach it.
StepResult FindWidget(const Place& place, const Shape& shape, Component** out,
                      bool mustReach = true) {
  SceneObject* object = nullptr;
  Component* c = nullptr;
  // Narrows the place to either an object, whose components are then searched, or one component,
  // which must itself have the shape. A missing object or an empty reference is Failed, as it
  // depends on the state of the game; a field of another kind is an Error.
  if (place.isObject) {
    object = place.object;
    if (!object) return StepResult::Failed("there is no object at " + place.name);
  } else if (!place.type) {
    c = place.component;
  } else if (place.type->kind == FieldKind::ObjectRef) {
    Value v = place.type->get(place.address);
    object = v.as<Ref<SceneObject>>() ? v.as<Ref<SceneObject>>()->get() : nullptr;
    if (!object) return StepResult::Failed(place.name + " is none");
  } else if (place.type->kind == FieldKind::ComponentRef) {
    Value v = place.type->get(place.address);
    c = v.as<Ref<Component>>() ? v.as<Ref<Component>>()->get() : nullptr;
    if (!c) return StepResult::Failed(place.name + " is none");
  } else {
    return StepResult::Error(place.name + " is " + KindOf(place) + ", not " + shape.aName);
  }
  if (object) {
    c = FirstOfShape(*object, shape);
    if (!c) return StepResult::Failed(object->Path() + " carries no " + shape.name);
  } else if (!HasShape(*c, shape)) {
    return StepResult::Error(c->type().name + " is not " + shape.aName + " (" + shape.aName +
                             " has " + shape.fields + ")");
  }
  if (!mustReach) {
    *out = c;
    return StepResult::Ok();
  }
  const std::string which = std::string("the ") + shape.name + " " + c->object().Path() + "#" +
                            c->type().name + " cannot be used: ";
  // The checks go from the object to the component to its flag, and the message names the first
  // one that fails.
  if (!c->object().activeInHierarchy()) return StepResult::Failed(which + "its object is inactive");
  if (!c->enabled()) return StepResult::Failed(which + "it is disabled");
  bool interactable = true;
  // The toggle and input field shapes do not ask for this flag; a widget without it counts as
  // interactable.
  if (WidgetField flag = FieldOf(*c, "interactable", FieldKind::Bool))
    flag.get().ToBool(&interactable);
  if (!interactable) return StepResult::Failed(which + "it is not interactable");
  *out = c;
  return StepResult::Ok();
}

// Only an EventList has the kind of a click list.
EventList& EventsOf(Component& c, std::string_view name) {
  // The component must have the field, as an empty result from FieldOf would give a null address
  // here. A shape promises its own lists; another name has to be tested first, as ReleaseButton
  // does with onRelease.
  return *static_cast<EventList*>(FieldOf(c, name, FieldKind::Events).address);
}

std::string TextOf(Component& c) {
  Value v = FieldOf(c, "text", FieldKind::String).get();
  return v.as<std::string>() ? *v.as<std::string>() : std::string();
}


}  // namespace

StepResult Click(const Place& place) {
  // A failed press ends the tap without a release. After a good one, ReleaseButton resolves the
  // place anew, once onClick has been invoked.
  if (StepResult r = PressButton(place); !r.ok()) return r;
  return ReleaseButton(place);
}

StepResult PressButton(const Place& place) {
  Component* button = nullptr;
  if (StepResult r = FindWidget(place, kButton, &button); !r.ok()) return r;
  EventsOf(*button, "onClick").Invoke();
  return StepResult::Ok();
}

StepResult ReleaseButton(const Place& place) {
  Component* button = nullptr;
  // The finger lifts whatever the press did to the button meanwhile: a press that hid it or
  // made it non-interactable must not leave what it took out stuck in the hand.
  if (StepResult r = FindWidget(place, kButton, &button, false); !r.ok()) return r;
  if (FieldOf(*button, "onRelease", FieldKind::Events)) EventsOf(*button, "onRelease").Invoke();
  return StepResult::Ok();
}

StepResult SetToggle(const Place& place, bool on) {
  Component* toggle = nullptr;
  if (StepResult r = FindWidget(place, kToggle, &toggle); !r.ok()) return r;
  WidgetField isOn = FieldOf(*toggle, "isOn", FieldKind::Bool);
  bool was = false;
  isOn.get().ToBool(&was);
  if (was == on) return StepResult::Ok();
  // The field is set before the list is invoked, so a listener that reads isOn finds the new
  // state.
  isOn.type->set(isOn.address, Value(on));
  EventsOf(*toggle, "onValueChanged").Invoke(Value(on));
  return StepResult::Ok();
}

StepResult TypeText(const Place& place, const std::string& text) {
  Component* input = nullptr;
  if (StepResult r = FindWidget(place, kInput, &input); !r.ok()) return r;
  int limit = 0;
  if (WidgetField characterLimit = FieldOf(*input, "characterLimit", FieldKind::Int))
    characterLimit.get().ToInt(&limit);
  // Taken before the set, because the change is judged by what the widget gives back. If it holds
  // "ab" and cuts a typed "abc" to "ab" again, onValueChanged stays silent and onEndEdit still
  // hears "ab".
  const std::string before = TextOf(*input);
  WidgetField field = FieldOf(*input, "text", FieldKind::String);
  field.type->set(field.address, Value(InputField::CutToCharacters(text, limit)));
  // Read back: the widget may hold its text by rules of its own.
  const std::string now = TextOf(*input);
  if (now != before) EventsOf(*input, "onValueChanged").Invoke(Value(now));
  EventsOf(*input, "onEndEdit").Invoke(Value(now));
  return StepResult::Ok();
}

}  // namespace outbreak
