// References in scene data, resolved once the file's whole tree exists.
#include <nlohmann/json.hpp>

#include "platform/engine/asset_reader.h"
#include "platform/engine/event_list.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template_library.h"

namespace outbreak {

namespace {
// A path with this prefix goes to the template library whether the file is a scene or a template,
// so it is tested before the rules for paths inside the file.
constexpr std::string_view kTemplatePrefix = "template:";

// "/Canvas/Play#Button" -> "/Canvas/Play" and "Button".
std::pair<std::string_view, std::string_view> SplitType(std::string_view text) {
  // The last "#" splits, so an object name may hold one as long as a type follows: "/Box#2#Button"
  // gives "/Box#2" and "Button". Without a type, "/Box#2" is taken as "/Box" and "2".
  size_t hash = text.rfind('#');
  if (hash == std::string_view::npos) return {text, {}};
  return {text.substr(0, hash), text.substr(hash + 1)};
}
}  // namespace

SceneObject* AssetReader::FindBelow(SceneObject& from, std::string_view path) {
  // SceneObject::Find passes over empty steps; in a file they are a mistake, not a shortcut.
  if (path.empty() || path.back() == '/' || path.find("//") != std::string_view::npos) return nullptr;
  return from.Find(path);
}

// On nullptr the reason is in *why and the caller adds the problem, because only the caller knows
// which place in the file to report.
SceneObject* AssetReader::FindTarget(std::string_view path, std::string* why) {
  SceneObject* found = nullptr;
  if (path.starts_with(kTemplatePrefix)) {
    return templates_.Get(path.substr(kTemplatePrefix.size()), why);
  } else if (inTemplate_) {
    if (path == ".") return base_;
    if (!path.starts_with("./")) {
      *why = "a path in a template starts with \"./\" (or is \".\"), not \"" + std::string(path) + "\"";
      return nullptr;
    }
    found = FindBelow(*base_, path.substr(2));
  } else {
    if (!path.starts_with("/")) {
      *why = "a path in a scene starts with \"/\", not \"" + std::string(path) + "\"";
      return nullptr;
    }
    // A lone "/" leaves an empty path here, which FindBelow turns down, so a scene file cannot
    // refer to the stage itself.
    found = FindBelow(*base_, path.substr(1));
  }
  if (!found) *why = "nothing at \"" + std::string(path) + "\"";
  return found;
}

// The pending entries point into the parsed document and into the fields and event lists being
// filled, so this has to run while all of them still exist and have not moved. The lists are
// emptied afterwards so that no such pointer is kept.
void AssetReader::ResolveReferences() {
  for (const PendingRef& ref : refs_) ResolveRef(ref);
  for (const PendingCall& call : calls_) ResolveCall(call);
  refs_.clear();
  calls_.clear();
}

void AssetReader::ResolveRef(const PendingRef& ref) {
  // get_ref throws on anything but a string; ReadValue puts only strings into refs_.
  auto [path, typeName] = SplitType(ref.value->get_ref<const std::string&>());
  std::string why;
  SceneObject* object = FindTarget(path, &why);
  if (!object) {
    ProblemAt(ref.at, why);
    return;
  }
  if (ref.type->kind == FieldKind::ObjectRef) {
    if (!typeName.empty())
      ProblemAt(ref.at, "an object reference names no component: drop \"#" + std::string(typeName) + "\"");
    else
      SetValue(*ref.type, ref.address, Value(Ref<SceneObject>(object)), ref.at);
    return;
  }
  const TypeInfo& wanted = ref.type->target();
  // Without "#Type" the field's own type is looked for. With it the search narrows to the named
  // type, which must be the field's type or derived from it.
  const TypeInfo* named = &wanted;
  if (!typeName.empty()) {
    named = TypeRegistry::Find(typeName);
    if (!named) {
      ProblemAt(ref.at, "unknown component type \"" + std::string(typeName) + "\"");
      return;
    }
    if (!named->IsA(wanted)) {
      ProblemAt(ref.at, named->name + " is not a " + wanted.name);
      return;
    }
  }
  Component* component = object->GetComponent(*named);
  if (!component) {
    ProblemAt(ref.at, "no " + named->name + " on \"" + std::string(path) + "\"");
    return;
  }
  SetValue(*ref.type, ref.address, Value(Ref<Component>(component)), ref.at);
}

void AssetReader::ResolveCall(const PendingCall& pending) {
  const std::string targetAt = pending.at + "/target";
  auto [path, typeName] = SplitType(pending.target->get_ref<const std::string&>());
  // A field says which component type it wants, but a click list entry does not, so here the type
  // cannot be left out.
  if (typeName.empty()) {
    ProblemAt(targetAt, "a click list target names its component: \"/Path#Type\"");
    return;
  }
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type) {
    ProblemAt(targetAt, "unknown component type \"" + std::string(typeName) + "\"");
    return;
  }
  std::string why;
  SceneObject* object = FindTarget(path, &why);
  if (!object) {
    ProblemAt(targetAt, why);
    return;
  }
  Component* component = object->GetComponent(*type);
  if (!component) {
    ProblemAt(targetAt, "no " + type->name + " on \"" + std::string(path) + "\"");
    return;
  }
  EventCall& call = *pending.call;
  // The component's own class: the one its click will look the call up in.
  const TypeInfo& actual = component->type();
  const CallInfo* info = actual.FindCall(call.call);
  if (!info) {
    ProblemAt(pending.at + "/call", actual.name + " has no call \"" + call.call + "\"");
    return;
  }
  // A call that takes an argument may go without one: a toggle or slider passes its own value.
  if (!info->takesArg && call.hasArg) {
    ProblemAt(pending.at + "/arg", "\"" + call.call + "\" takes no argument");
    return;
  }
  // ReadEvents stored the argument as a plain string, not knowing the call. Only here is it known
  // to be a path, and the string is replaced by the object it leads to.
  if (info->argIsObject && call.hasArg) {
    const std::string* argPath = call.arg.as<std::string>();
    SceneObject* argument = argPath ? FindTarget(*argPath, &why) : nullptr;
    if (!argument) {
      ProblemAt(pending.at + "/arg", argPath ? why : "expected the path of a scene object");
      return;
    }
    call.arg = Value(Ref<SceneObject>(argument));
  }
  // Set last, so an entry that failed any check above never gets its target.
  call.target = Ref<Component>(component);
}

}  // namespace outbreak
