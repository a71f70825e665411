/*
 * Turns a target path into a Place by walking the reflection tables one field step at a time.
 * ResolvePlace starts from the component FindTargetComponent gives it, then for each step asks
 * OwnerAt what the current place holds fields of, looks the field up there and moves on to it.
 * Component, type and address have to move together, since the next step reads them as a set.
 */
#include "app/headless/field_access.h"

#include "platform/engine/engine.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {

std::string Listed(const std::vector<Component*>& found) {
  constexpr size_t kShown = 8;
  std::string names;
  for (size_t i = 0; i < found.size() && i < kShown; ++i)
    names += (i ? ", " : "") + found[i]->object().Path();
  if (found.size() > kShown) names += ", ...";
  return names;
}

}  // namespace

StepResult FindTargetComponent(Engine& engine, const TargetPath& target, Component** out) {
  const TypeInfo* type = TypeRegistry::Find(target.className);
  if (!type) return StepResult::Error("unknown class \"" + target.className + "\"");
  if (!type->isComponent)
    return StepResult::Error(type->name +
                             " is a record, not a component: reach it through a field");
  if (!target.objectPath.empty()) {
    SceneObject* object = engine.FindPath(target.objectPath);
    if (!object) return StepResult::Failed("there is no object at " + target.objectPath);
    *out = object->GetComponent(*type);
    if (!*out) return StepResult::Failed(target.objectPath + " has no " + type->name);
    return StepResult::Ok();
  }
  // Without an object path, a class with an instance accessor is reached through it, however many
  // objects carry the class; when the instance is none, there is no fallback to a search.
  if (type->instance) {
    *out = type->instance();
    if (!*out) return StepResult::Failed(type->name + ".instance is none");
    return StepResult::Ok();
  }
  std::vector<Component*> found = engine.FindComponents(*type);
  if (found.empty())
    return StepResult::Failed("there is no " + type->name + " on an active object");
  // Several matches are an error: taking the first would make the script depend on the order of
  // the search.
  if (found.size() > 1)
    return StepResult::Error(std::to_string(found.size()) + " objects carry a " + type->name +
                             " (" + Listed(found) + "); name one, as in " + type->name + "[" +
                             found[0]->object().Path() + "]");
  *out = found[0];
  return StepResult::Ok();
}

StepResult OwnerAt(const Place& place, Owner* out) {
  if (place.isObject) return StepResult::Error(place.name + " is an object: it has no fields");
  // With no field type the component is dereferenced here, so the place must come from a
  // ResolvePlace that succeeded.
  if (!place.type) {
    *out = {&place.component->type(), place.component->type().ownerOf(place.component),
            place.component};
    return StepResult::Ok();
  }
  if (place.type->kind == FieldKind::Record) {
    *out = {&place.type->target(), place.address, place.component};
    return StepResult::Ok();
  }
  // The component referred to becomes the owner, so the steps that follow read its fields and no
  // longer those of the component holding the reference.
  if (place.type->kind == FieldKind::ComponentRef) {
    Value v = place.type->get(place.address);
    const Ref<Component>* ref = v.as<Ref<Component>>();
    Component* c = ref ? ref->get() : nullptr;
    if (!c) return StepResult::Failed(place.name + " is none");
    *out = {&c->type(), c->type().ownerOf(c), c};
    return StepResult::Ok();
  }
  return StepResult::Error(place.name + " is " + KindOf(place) + ": it has no fields");
}

// The place is reset first and filled in as the walk goes, so after a failure it may hold a
// half-way point and must not be used.
StepResult ResolvePlace(Engine& engine, const TargetPath& target, size_t steps, Place* out) {
  *out = Place{};
  // A bare object path resolves even when nothing is there: the null object is kept for the caller
  // to judge.
  if (target.className.empty()) {
    out->isObject = true;
    out->object = engine.FindPath(target.objectPath);
    out->name = target.objectPath;
    return StepResult::Ok();
  }
  if (StepResult r = FindTargetComponent(engine, target, &out->component); !r.ok()) return r;
  out->name = target.className;
  if (!target.objectPath.empty()) out->name += "[" + target.objectPath + "]";
  for (size_t s = 0; s < steps && s < target.steps.size(); ++s) {
    const FieldStep& step = target.steps[s];
    Owner owner;
    if (StepResult r = OwnerAt(*out, &owner); !r.ok()) return r;
    const FieldInfo* field = owner.type->FindField(step.name);
    if (!field) return StepResult::Error(owner.type->name + " has no field \"" + step.name + "\"");
    out->component = owner.component;
    out->type = field->type;
    out->address = field->address(owner.address);
    out->name += "." + step.name;
    // For "rows[1].price" the first step lands on the list rows. Index 1 needs a size of at least
    // 2; then address and type become the element's, and the next step looks for price in it. A
    // second index, as in "[1][2]", needs the element itself to be a list.
    for (size_t index : step.indices) {
      if (out->type->kind != FieldKind::List)
        return StepResult::Error(out->name + " is " + KindOf(*out) + ", not a list");
      const size_t size = out->type->size(out->address);
      const std::string indexed = out->name + "[" + std::to_string(index) + "]";
      if (index >= size)
        return StepResult::Failed(indexed + " is past the end (" + out->name + " has " +
                                  std::to_string(size) + (size == 1 ? " element)" : " elements)"));
      out->address = out->type->at(out->address, index);
      out->type = out->type->element;
      out->name = indexed;
    }
  }
  return StepResult::Ok();
}

std::string KindOf(const Place& place) {
  if (place.isObject) return "an object";
  if (!place.type) return "a component " + place.component->type().name;
  const std::string kind = place.type->Describe();
  return (kind.find_first_of("aeiou") == 0 ? "an " : "a ") + kind;
}

}  // namespace outbreak
