#pragma once
// From a target path to what it names in the running scene, through the reflection tables.
// Names the tables do not know are script errors; a scene that lacks the object, the component,
// the list element or the referenced component is a failure of the game's state.
#include <cstddef>
#include <string>

#include "app/headless/step_result.h"
#include "app/headless/target_path.h"

namespace outbreak {

class Component;
class Engine;
class SceneObject;
struct FieldType;
struct TypeInfo;

struct Place {
  // A bare object path: the object there, or null when there is none.
  bool isObject = false;
  SceneObject* object = nullptr;
  // The component the path went through last; with no field, the place is this component.
  Component* component = nullptr;
  const FieldType* type = nullptr;  // the field or list element reached, or null
  void* address = nullptr;
  std::string name;  // "SelfTestPanel.rows[1].price", for messages
};

// The component a class target starts from (objects paths have none).
StepResult FindTargetComponent(Engine& engine, const TargetPath& target, Component** out);

// Walks the first `steps` field steps of the target.
StepResult ResolvePlace(Engine& engine, const TargetPath& target, size_t steps, Place* out);
inline StepResult ResolvePlace(Engine& engine, const TargetPath& target, Place* out) {
  return ResolvePlace(engine, target, target.steps.size(), out);
}

// The described thing a place holds fields and calls of: the component itself, a record, or the
// component a reference points to.
struct Owner {
  const TypeInfo* type = nullptr;
  void* address = nullptr;
  Component* component = nullptr;  // the component it is, or that holds the record
};
StepResult OwnerAt(const Place& place, Owner* out);

// "an int", "a list of int", "a reference to Text", for messages.
std::string KindOf(const Place& place);

}  // namespace outbreak
