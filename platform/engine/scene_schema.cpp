/*
 * Derives a JSON Schema for scene and template files from the reflection tables, so registered
 * classes and fields appear in it without being listed by hand. DescribedTypes gathers the types,
 * FieldsSchema turns each into an object schema, and SceneFileSchema joins them under
 * "definitions", where they refer to each other by name. Defaults are read from a freshly made
 * instance of each type: FieldDefaults creates it, and FieldsOf and ValueOf walk its fields into
 * JSON.
 */
#include "platform/engine/scene_schema.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_file.h"

namespace outbreak {

namespace {

using Json = nlohmann::ordered_json;

// Deep enough for any real table; a record that holds itself through a list stops here.
constexpr int kMaxDefaultDepth = 8;

// A float as its shortest decimal, so that 0.2f reads 0.2 and not the double nearest to it.
Json Number(float value) {
  char text[32];
  // to_chars writes no terminating zero, while strtod needs one, hence the string between them.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::strtod(std::string(text, end).c_str(), nullptr);
}

Json Vector(std::initializer_list<float> values) {
  Json out = Json::array();
  for (float v : values) out.push_back(Number(v));
  return out;
}

Json FieldsOf(const TypeInfo& type, void* owner, int depth);

Json ValueOf(const FieldType& type, void* address, int depth) {
  // A list and a record each add one level. In a record that holds a list of its own kind, the
  // fields sit at depths 0, 2, 4, 6 and 8, and the elements of the last list, at 9, become null.
  if (depth > kMaxDefaultDepth) return nullptr;
  switch (type.kind) {
    case FieldKind::Bool:
      return *type.get(address).as<bool>();
    case FieldKind::Int:
      return *type.get(address).as<int>();
    case FieldKind::Float:
      return Number(*type.get(address).as<float>());
    case FieldKind::String:
      return *type.get(address).as<std::string>();
    case FieldKind::Vec2: {
      Vec2 v = *type.get(address).as<Vec2>();
      return Vector({v.x, v.y});
    }
    case FieldKind::Vec3: {
      Vec3 v = *type.get(address).as<Vec3>();
      return Vector({v.x, v.y, v.z});
    }
    case FieldKind::Color: {
      Color c = *type.get(address).as<Color>();
      return Vector({c.r, c.g, c.b, c.a});
    }
    case FieldKind::Enum: {
      int v = *type.get(address).as<int>();
      const std::string* name = type.enumInfo->NameOf(v);
      // A value without a name is written as its number, which ValueSchema accepts for an enum as
      // well.
      return name ? Json(*name) : Json(v);
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      return nullptr;  // nothing to point at outside a scene
    case FieldKind::Events:
      // Written as empty whatever the instance holds.
      return Json::array();
    case FieldKind::List: {
      Json out = Json::array();
      for (size_t i = 0; i < type.size(address); ++i)
        out.push_back(ValueOf(*type.element, type.at(address, i), depth + 1));
      return out;
    }
    case FieldKind::Record:
      return FieldsOf(type.target(), address, depth + 1);
  }
  return nullptr;
}

Json FieldsOf(const TypeInfo& type, void* owner, int depth) {
  Json out = Json::object();
  for (const FieldInfo& field : type.fields)
    out[field.name] = ValueOf(*field.type, field.address(owner), depth);
  return out;
}

void AddRecordsOf(const FieldType& type, std::map<std::string, const TypeInfo*>& found);

void AddType(const TypeInfo& type, std::map<std::string, const TypeInfo*>& found) {
  // A name already found ends the walk, so a record that contains itself through a list does not
  // recurse forever.
  if (!found.emplace(type.name, &type).second) return;
  for (const FieldInfo& field : type.fields) AddRecordsOf(*field.type, found);
}

void AddRecordsOf(const FieldType& type, std::map<std::string, const TypeInfo*>& found) {
  // Lists are unwrapped down to their element, so a record inside a list of lists is found too.
  // ValueSchema points at records by name, and each one it names needs a definition.
  if (type.kind == FieldKind::List) AddRecordsOf(*type.element, found);
  if (type.kind == FieldKind::Record) AddType(type.target(), found);
}

// --- the schema ---

Json DefRef(const std::string& name) {
  // nlohmann reads a braced list of pairs that start with a string as an object: DefRef("scene")
  // gives {"$ref": "#/definitions/scene"}.
  return {{"$ref", "#/definitions/" + name}};
}

Json NumberArray(size_t min, size_t max) {
  return {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", min}, {"maxItems", max}};
}

Json ValueSchema(const FieldType& type) {
  switch (type.kind) {
    case FieldKind::Bool:
      return {{"type", "boolean"}};
    case FieldKind::Int:
      return {{"type", "integer"}};
    case FieldKind::Float:
      return {{"type", "number"}};
    case FieldKind::String:
      return {{"type", "string"}};
    case FieldKind::Vec2:
      return NumberArray(2, 2);
    case FieldKind::Vec3:
      return NumberArray(3, 3);
    case FieldKind::Color:
      // Three or four numbers, or a string with six or eight hex digits: "#ff8800" passes, "#f80"
      // does not.
      return {{"anyOf", Json::array({NumberArray(3, 4),
                                     {{"type", "string"},
                                      {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}})}};
    case FieldKind::Enum: {
      Json names = Json::array();
      for (const auto& [name, value] : type.enumInfo->values) names.push_back(name);
      return {{"anyOf", Json::array({{{"enum", names}}, {{"type", "integer"}}})}};
    }
    case FieldKind::ObjectRef:
      return {{"type", Json::array({"string", "null"})},
              {"description", "a path: /Root/Child, ./Child, template:Name"}};
    case FieldKind::ComponentRef:
      return {{"type", Json::array({"string", "null"})},
              {"description", "a path to a " + type.target().name + ", with #Type when needed"}};
    case FieldKind::Events:
      return DefRef("clickList");
    case FieldKind::List:
      return {{"type", "array"}, {"items", ValueSchema(*type.element)}};
    case FieldKind::Record:
      // A reference rather than the record's schema in place, which would never end for a record
      // that holds a list of itself.
      return DefRef("record." + type.target().name);
  }
  return Json::object();
}

Json FieldsSchema(const TypeInfo& type, bool component) {
  Json properties = Json::object();
  if (component) {
    properties["type"] = {{"const", type.name}};
    properties["enabled"] = {{"type", "boolean"}, {"default", true}};
  }
  const Json defaults = FieldDefaults(type);
  for (const FieldInfo& field : type.fields) {
    // These two keys belong to the component entry itself; a field registered under the same name
    // would overwrite their schemas set above.
    if (component && (field.name == "type" || field.name == "enabled")) continue;
    Json schema = ValueSchema(*field.type);
    schema["description"] =
        field.about.empty() ? field.type->Describe() : field.about + " (" + field.type->Describe() + ")";
    // The defaults are empty for a type that cannot be created, and its fields then go without
    // one.
    if (defaults.contains(field.name)) schema["default"] = defaults[field.name];
    properties[field.name] = std::move(schema);
  }
  // Keys that are not registered fields are refused, so a misspelled field shows up as an error.
  Json out = {
      {"type", "object"}, {"properties", std::move(properties)}, {"additionalProperties", false}};
  if (component) out["required"] = Json::array({"type"});
  return out;
}

// Shared by plain objects and template instances. Nothing is required here: the first kind demands
// "name", the second "template".
Json PlacementProperties() {
  return {{"name", {{"type", "string"}}},
          {"active", {{"type", "boolean"}, {"default", true}}},
          {"position", NumberArray(3, 3)},
          {"rotation", NumberArray(3, 3)},
          {"scale", NumberArray(3, 3)}};
}

}  // namespace

Json FieldDefaults(const TypeInfo& type) {
  if (type.isComponent) {
    if (!type.create) return Json::object();
    // The component belongs to no scene object, so its constructor must not count on having one.
    // ownerOf turns the pointer into the address the field accessors expect, and the instance
    // lives until its values are copied into JSON.
    std::unique_ptr<Component> made = type.create();
    return FieldsOf(type, type.ownerOf(made.get()), 0);
  }
  if (!type.makeRecord) return Json::object();
  std::shared_ptr<void> made = type.makeRecord();
  return FieldsOf(type, made.get(), 0);
}

std::vector<const TypeInfo*> DescribedTypes() {
  // The map sorts by name, so the result does not depend on the order of registration.
  std::map<std::string, const TypeInfo*> found;
  for (const TypeInfo* type : TypeRegistry::All()) AddType(*type, found);
  std::vector<const TypeInfo*> out;
  for (const auto& [name, type] : found) out.push_back(type);
  return out;
}

Json SceneFileSchema() {
  Json definitions = Json::object();
  Json componentNames = Json::array();
  Json componentCases = Json::array();
  for (const TypeInfo* type : DescribedTypes()) {
    if (!type->isComponent) {
      definitions["record." + type->name] = FieldsSchema(*type, false);
      continue;
    }
    if (!type->create) continue;  // abstract bases: only their derived classes go in a scene
    componentNames.push_back(type->name);
    definitions["component." + type->name] = FieldsSchema(*type, true);
    // One if/then pair for each class. An entry whose "type" is another class passes the pair
    // untouched, so only its own class's definition is applied to it.
    componentCases.push_back({{"if", {{"properties", {{"type", {{"const", type->name}}}}}}},
                              {"then", DefRef("component." + type->name)}});
  }
  // The list of names catches an unknown "type", which would match none of the pairs in allOf and
  // pass them all.
  definitions["component"] = {{"type", "object"},
                              {"required", Json::array({"type"})},
                              {"properties", {{"type", {{"enum", componentNames}}}}},
                              {"allOf", componentCases}};
  // "arg" has an empty schema, which accepts any value.
  definitions["clickList"] = {
      {"type", "array"},
      {"items",
       {{"type", "object"},
        {"required", Json::array({"target", "call"})},
        {"properties",
         {{"target", {{"type", "string"}, {"description", "/Path#Type of the component called"}}},
          {"call", {{"type", "string"}, {"description", "a call registered on that class"}}},
          {"arg", Json::object()}}},
        {"additionalProperties", false}}}};

  Json object = PlacementProperties();
  object["tag"] = {{"type", "string"}, {"default", "Untagged"}};
  object["components"] = {{"type", "array"}, {"items", DefRef("component")}};
  // Children refer back to objectOrInstance, which allows nesting to any depth.
  object["children"] = {{"type", "array"}, {"items", DefRef("objectOrInstance")}};
  definitions["object"] = {{"type", "object"},
                           {"required", Json::array({"name"})},
                           {"properties", object},
                           {"additionalProperties", false}};
  // An instance takes no "tag", "components" or "children". Its "overrides" are checked only as
  // far as each value being an object; the field names inside are not compared with the class.
  Json instance = PlacementProperties();
  instance["template"] = {{"type", "string"}};
  instance["overrides"] = {
      {"type", "object"},
      {"description", "component type on the copy's root, or ./Path#Type below it -> fields"},
      {"additionalProperties", {{"type", "object"}}}};
  definitions["instance"] = {{"type", "object"},
                             {"required", Json::array({"template"})},
                             {"properties", instance},
                             {"additionalProperties", false}};
  // The presence of "template" decides: an entry with both "template" and "components" is checked
  // as an instance and refused.
  definitions["objectOrInstance"] = {{"if", {{"required", Json::array({"template"})}}},
                                     {"then", DefRef("instance")},
                                     {"else", DefRef("object")}};
  Json format = {{"type", "integer"},
                 {"minimum", 1},
                 {"maximum", kSceneFormat},
                 {"description", "format version of the file (default 1)"}};
  definitions["scene"] = {
      {"type", "object"},
      {"required", Json::array({"objects"})},
      {"properties",
       {{"format", format},
        {"objects", {{"type", "array"}, {"items", DefRef("objectOrInstance")}}}}},
      {"additionalProperties", false}};
  // A template's root is an object that may also say its format.
  Json templateRoot = definitions["object"];
  // templateRoot is a copy, so "format" is accepted only at the top of a template; the objects
  // below it still use "object", which refuses that key.
  templateRoot["properties"]["format"] = format;
  definitions["template"] = std::move(templateRoot);

  // A file with "objects" is checked as a scene and any other as a template, so the file's path
  // plays no part in the choice.
  return {{"$schema", "http://json-schema.org/draft-07/schema#"},
          {"title", "Outbreak scene and template files"},
          {"description",
           "assets/scenes/NAME.json is a scene, assets/templates/NAME.json a "
           "template; see docs/scene-files.md"},
          {"if", {{"required", Json::array({"objects"})}}},
          {"then", DefRef("scene")},
          {"else", DefRef("template")},
          {"definitions", std::move(definitions)}};
}

}  // namespace outbreak
