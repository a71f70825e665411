// Field values of components and records, by the kind of the field.
#include <nlohmann/json.hpp>

#include "platform/engine/asset_reader.h"
#include "platform/engine/event_list.h"
#include "platform/engine/json_values.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

namespace {
// Lists and records only nest as deep as their C++ types, unless a record holds a list of its own
// kind; a hostile file must not turn that into a stack overflow.
constexpr int kMaxValueDepth = 64;

std::string EnumNames(const EnumInfo& info) {
  std::string names;
  for (auto& [name, value] : info.values) names += (names.empty() ? "" : ", ") + name;
  return names;
}
}  // namespace

// With `withType` the key "type" is skipped, as it names the class and is not a field.
// ReadOverrides passes false because there the type stands in the key outside the object.
void AssetReader::ReadComponentFields(const Json& j, Component& component, bool withType) {
  if (!j.is_object()) {
    Problem("expected an object of fields, found " + json_values::Shown(j));
    return;
  }
  const TypeInfo& type = component.type();
  // Field addresses are worked out from the pointer ownerOf gives, not from the Component pointer.
  void* owner = type.ownerOf(&component);
  for (auto& item : j.items()) {
    const std::string& key = item.key();
    if (withType && key == "type") continue;
    // The step stays on at_ for the rest of this round, so a problem below is reported at this
    // key.
    auto step = at_.Enter(key);
    // Taken before the registered fields, because switching has to go through SetEnabled, which
    // tells the engine; a plain write to the flag would not.
    if (key == "enabled") {
      if (item.value().is_boolean())
        component.SetEnabled(item.value().get<bool>());
      else
        Problem("expected true or false, found " + json_values::Shown(item.value()));
    } else if (const FieldInfo* field = type.FindField(key)) {
      // Depth counts from 1, so 64 nested levels are read and the 65th is refused.
      ReadValue(*field->type, field->address(owner), item.value(), 1);
    } else {
      Problem(type.name + " has no field \"" + key + "\"");
    }
  }
}

// Applies changes to an instance whose tree already exists, so paths are followed at once and not
// queued. "Button" means a component on the instance itself, ".#Button" means the same, and
// "./Menu/Play#Button" means one on an object below it. A bad key costs only its own entry; the
// loop goes on to the next.
void AssetReader::ReadOverrides(const Json& j, SceneObject& instance) {
  if (!j.is_object()) {
    Problem("expected an object of component types and their fields, found " +
            json_values::Shown(j));
    return;
  }
  for (auto& item : j.items()) {
    std::string_view key = item.key();
    auto step = at_.Enter(key);
    SceneObject* object = &instance;
    std::string_view typeName = key;
    std::string where = "the instance";
    // A key without "#" is a type name as a whole, and object stays the instance.
    if (size_t hash = key.rfind('#'); hash != std::string_view::npos) {
      std::string_view path = key.substr(0, hash);
      typeName = key.substr(hash + 1);
      where = "\"" + std::string(path) + "\"";
      if (path.starts_with("./")) {
        object = FindBelow(instance, path.substr(2));
      } else if (path != ".") {
        Problem("an override names a component type, or \"./Path#Type\" inside the instance");
        continue;
      }
      if (!object) {
        Problem("nothing at " + where + " in the instance");
        continue;
      }
    }
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) {
      Problem("unknown component type \"" + std::string(typeName) + "\"");
      continue;
    }
    Component* component = object->GetComponent(*type);
    if (!component) {
      Problem("no " + type->name + " on " + where);
      continue;
    }
    ReadComponentFields(item.value(), *component, false);
  }
}

// The place is passed in and not taken from at_, because references are set after the walk, when
// at_ no longer stands at their value.
void AssetReader::SetValue(const FieldType& type, void* address, const Value& value,
                           const std::string& at) {
  if (!type.set(address, value))
    ProblemAt(at, type.Describe() + " cannot hold " + value.ToString());
}

// Writes one JSON value into the memory at `address`, as the kind of `type` asks. Lists and
// records call it again for their parts with depth + 1. A value that does not fit adds a problem
// and is not written, and the rest of the file is still read.
void AssetReader::ReadValue(const FieldType& type, void* address, const Json& j, int depth) {
  if (depth > kMaxValueDepth) {
    Problem("values nested deeper than " + std::to_string(kMaxValueDepth) + " levels");
    return;
  }
  auto wrongType = [&] {
    Problem("expected " + type.Describe() + ", found " + json_values::Shown(j));
  };
  auto outOfRange = [&] {
    Problem(json_values::Shown(j) + " is out of range for " + type.Describe());
  };
  using json_values::Read;
  switch (type.kind) {
    case FieldKind::Bool:
      if (j.is_boolean())
        SetValue(type, address, Value(j.get<bool>()), at_.str());
      else
        wrongType();
      return;
    case FieldKind::Int: {
      int i = 0;
      Read r = json_values::Int(j, &i);
      // Just one of the three results holds, so a number is either stored or reported once. The
      // field is not touched unless the result is Ok.
      if (r == Read::Ok) SetValue(type, address, Value(i), at_.str());
      if (r == Read::WrongType) wrongType();
      if (r == Read::OutOfRange) outOfRange();
      return;
    }
    case FieldKind::Float: {
      float f = 0;
      Read r = json_values::Float(j, &f);
      if (r == Read::Ok) SetValue(type, address, Value(f), at_.str());
      if (r == Read::WrongType) wrongType();
      if (r == Read::OutOfRange) outOfRange();
      return;
    }
    case FieldKind::String:
      if (j.is_string())
        SetValue(type, address, Value(j.get<std::string>()), at_.str());
      else
        wrongType();
      return;
    case FieldKind::Vec2: {
      // Left unset on purpose of order: the numbers are used only after Floats has returned true.
      float v[2];
      if (json_values::Floats(j, v, 2))
        SetValue(type, address, Value(Vec2(v[0], v[1])), at_.str());
      else
        Problem(json_values::FloatsMismatch(j, "[x, y]"));
      return;
    }
    case FieldKind::Vec3: {
      float v[3];
      if (json_values::Floats(j, v, 3))
        SetValue(type, address, Value(Vec3(v[0], v[1], v[2])), at_.str());
      else
        Problem(json_values::FloatsMismatch(j, "[x, y, z]"));
      return;
    }
    case FieldKind::Color: {
      Color c;
      if (json_values::ColorOf(j, &c))
        SetValue(type, address, Value(c), at_.str());
      else
        Problem(json_values::FloatsMismatch(
            j, "a colour ([r, g, b], [r, g, b, a], \"#RRGGBB\" or \"#RRGGBBAA\")"));
      return;
    }
    case FieldKind::Enum: {
      int v = 0;
      // An enum may be written by name or by number. A name must be one of the listed values; a
      // number is checked here only for fitting an int, and the type's setter has the last word.
      if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        if (type.enumInfo->Parse(name, &v))
          SetValue(type, address, Value(v), at_.str());
        else
          Problem("\"" + name + "\" is not a value of " + type.enumInfo->name + " (" +
                  EnumNames(*type.enumInfo) + ")");
        return;
      }
      Read r = json_values::Int(j, &v);
      if (r == Read::Ok) SetValue(type, address, Value(v), at_.str());
      if (r == Read::WrongType) wrongType();
      if (r == Read::OutOfRange) outOfRange();
      return;
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      // null can be stored at once. A path has to wait in refs_, since the object it names may
      // stand further down the file.
      if (j.is_null())
        SetValue(type, address, Value(), at_.str());
      else if (j.is_string())
        refs_.push_back({&type, address, &j, at_.str()});
      else
        Problem("expected a path or null for a " + type.Describe() + ", found " +
                json_values::Shown(j));
      return;
    case FieldKind::List:
      if (!j.is_array()) {
        wrongType();
        return;
      }
      // The list gets its full size before any element is read. A reference inside an element is
      // queued with that element's address, and growing the list later could move it.
      type.resize(address, j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        auto index = at_.Enter(i);
        ReadValue(*type.element, type.at(address, i), j[i], depth + 1);
      }
      return;
    case FieldKind::Record: {
      if (!j.is_object()) {
        wrongType();
        return;
      }
      // Only the keys in the file are visited, so a record's other fields are left as they are.
      const TypeInfo& record = type.target();
      for (auto& item : j.items()) {
        auto step = at_.Enter(item.key());
        if (const FieldInfo* field = record.FindField(item.key()))
          ReadValue(*field->type, field->address(address), item.value(), depth + 1);
        else
          Problem(record.name + " has no field \"" + item.key() + "\"");
      }
      return;
    }
    case FieldKind::Events:
      if (j.is_array())
        ReadEvents(*static_cast<EventList*>(address), j);
      else
        wrongType();
      return;
  }
}

// Fills in the call names and arguments now and leaves the targets to ResolveCall. The entries the
// list held before are replaced, not added to.
void AssetReader::ReadEvents(EventList& list, const Json& j) {
  // Sized once, so that the entries stay where the pending targets point until they resolve.
  list.calls.assign(j.size(), EventCall{});
  for (size_t i = 0; i < j.size(); ++i) {
    auto index = at_.Enter(i);
    const Json& entry = j[i];
    if (!entry.is_object()) {
      Problem("expected {\"target\": \"/Path#Type\", \"call\": \"Name\"}, found " +
              json_values::Shown(entry));
      continue;
    }
    EventCall& call = list.calls[i];
    // An entry is queued only when both target and call were found as strings; target points into
    // the document and is read again when it is resolved.
    const Json* target = nullptr;
    bool named = false;
    for (auto& item : entry.items()) {
      const std::string& key = item.key();
      const Json& value = item.value();
      auto step = at_.Enter(key);
      if (key == "target") {
        if (value.is_string())
          target = &value;
        else
          Problem("expected \"/Path#Type\", found " + json_values::Shown(value));
      } else if (key == "call") {
        if (value.is_string()) {
          call.call = value.get<std::string>();
          named = true;
        } else {
          Problem("expected a call name, found " + json_values::Shown(value));
        }
      } else if (key == "arg") {
        // Set as soon as the key is seen, so ResolveCall can tell a given argument from none at
        // all, which leaves the value to the control that raises the click.
        call.hasArg = true;
        int n = 0;
        float f = 0;
        if (value.is_boolean()) {
          call.arg = Value(value.get<bool>());
        } else if (value.is_string()) {
          call.arg = Value(value.get<std::string>());
        } else if (!value.is_number()) {
          Problem("expected a bool, number or string argument, found " + json_values::Shown(value));
        } else if (json_values::Int(value, &n) == json_values::Read::Ok) {
          call.arg = Value(n);
        } else if (value.is_number_float() && json_values::Float(value, &f) == json_values::Read::Ok) {
          call.arg = Value(f);
        } else {
          Problem(json_values::Shown(value) + " is out of range for an argument");
        }
      } else {
        Problem("unknown key \"" + key + "\" in a click list entry");
      }
    }
    // Asks whether the key is there, not whether it was usable: "target": 5 has already been
    // reported and must not be called missing as well.
    if (!entry.contains("target")) Problem("missing \"target\"");
    if (!entry.contains("call")) Problem("missing \"call\"");
    // at_ stands at the entry again here; ResolveCall adds "/target", "/call" or "/arg" to that
    // place.
    if (target && named) calls_.push_back({&call, target, at_.str()});
  }
}

}  // namespace outbreak
