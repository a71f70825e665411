/*
 * Answers name lookups on described types, keeps the registry of types and class resets, and
 * re-points references while a template is copied. Registrars fill the registry at start-up, and
 * Launch runs its resets when a run begins and ends. The copy functions built in reflect.h call
 * the remap helpers here for object, component and event fields.
 */
#include "platform/engine/reflect.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

const std::string* EnumInfo::NameOf(int value) const {
  for (auto& [n, v] : values)
    if (v == value) return &n;
  return nullptr;
}

// On no match `*out` is left untouched.
bool EnumInfo::Parse(std::string_view text, int* out) const {
  for (auto& [n, v] : values)
    if (n == text) return *out = v, true;
  return false;
}

std::string FieldType::Describe() const {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::String: return "string";
    case FieldKind::Vec2: return "vector2";
    case FieldKind::Vec3: return "vector3";
    case FieldKind::Color: return "colour";
    case FieldKind::Enum: return "enumeration " + enumInfo->name;
    case FieldKind::ObjectRef: return "object reference";
    case FieldKind::ComponentRef: return "reference to " + target().name;
    // Recurses through the elements, so a nested list reads "list of list of int".
    case FieldKind::List: return "list of " + element->Describe();
    case FieldKind::Record: return "record " + target().name;
    case FieldKind::Events: return "click list";
  }
  return "?";
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const CallInfo* TypeInfo::FindCall(std::string_view call) const {
  for (auto& c : calls)
    if (c.name == call) return &c;
  return nullptr;
}

// Types are compared by address, which works because TypeOf keeps one TypeInfo per class. A base
// is found only if Describe called base().
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

namespace {
struct Registry {
  std::map<std::string, const TypeInfo*, std::less<>> types;
  std::vector<void (*)()> resets;
};
// Built on first use, because registrars in other source files may run before this file's own
// statics would be ready.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

// Stores a pointer, so the type must outlive the registry; a second type with the same name
// replaces the first.
void TypeRegistry::Add(const TypeInfo& type) { TheRegistry().types[type.name] = &type; }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& types = TheRegistry().types;
  auto it = types.find(name);
  return it == types.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, type] : TheRegistry().types) out.push_back(type);
  return out;
}

void TypeRegistry::AddLaunchReset(void (*reset)()) { TheRegistry().resets.push_back(reset); }

void TypeRegistry::ResetClassState() {
  for (auto reset : TheRegistry().resets) reset();
}

namespace reflect_detail {

// __cxa_demangle allocates with malloc, hence the std::free deleter. "outbreak::Panel" comes back
// as "Panel"; if demangling fails, the raw name is returned.
std::string BareTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? EnumBareName(demangled.get()) : type.name();
}

// A target outside the copied template is not in the map, so its reference stays as it was.
Ref<SceneObject> RemapObject(const Ref<SceneObject>& ref, const RefRemap& remap) {
  auto it = remap.find(ref.get());
  return it == remap.end() ? ref : Ref<SceneObject>(static_cast<SceneObject*>(it->second));
}

// Map keys and values are untyped, so components must be entered by their Component* address; a
// derived pointer could differ and break the cast.
Component* RemapComponent(Component* c, const RefRemap& remap) {
  auto it = remap.find(c);
  return it == remap.end() ? c : static_cast<Component*>(it->second);
}

void CopyEvents(const EventList& src, EventList& dst, const RefRemap& remap) {
  dst.calls = src.calls;
  for (auto& call : dst.calls) {
    call.target = Ref<Component>(RemapComponent(call.target.get(), remap));
    // An object handed to the call ("SetTrue" of a panel) is the copy's own, like the target.
    if (const Ref<SceneObject>* object = call.arg.as<Ref<SceneObject>>())
      call.arg = Value(RemapObject(*object, remap));
  }
}

}  // namespace reflect_detail
}  // namespace outbreak
