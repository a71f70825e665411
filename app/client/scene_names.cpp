/*
 * Walks the scene and template JSON and gathers the names held in chosen component fields, each
 * with its file and JSON path. EachSceneFile parses the documents, EachObject finds the objects in
 * them, and a collector made for each document looks at one object at a time and appends to the
 * shared result list. SpriteNamesIn is FieldValuesIn with a built-in field table; MeshMaterialsIn
 * uses a collector of its own, because its answer depends on two components of the same object.
 */
#include "app/client/scene_names.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/json_values.h"

namespace outbreak {

namespace {

using json_values::Json;

// Per component class, the fields that hold sprite names.
const NameFields& SpriteFields() {
  // A dotted entry steps into a nested value or into the rows of a list; one without a dot may
  // name a string or a list of strings.
  static const NameFields fields = {
      {"Image", {"sprite"}},
      {"WheelDial", {"segments.sprite"}},
      {"InventryController", {"GunsImage", "Gun.image", "Gun.lockImage"}},
      {"CharacterCustomization", {"Faces", "Mask", "Cloths", "Glasses", "Shoes", "Hat", "Pants", "EmptyBox"}},
  };
  return fields;
}

// Calls `visit(object, where)` for every object of a document however deep, but not inside a
// component list or an override table.
template <class Visit>
void EachObject(const Json& j, const std::string& where, const Visit& visit) {
  if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) EachObject(j[i], where + "/" + std::to_string(i), visit);
    return;
  }
  if (!j.is_object()) return;
  visit(j, where);
  // Those two keys are left to the collectors, which read them with the component's class in hand;
  // walking into them here would treat component data as scene objects.
  for (const auto& [key, value] : j.items())
    if (key != "components" && key != "overrides") EachObject(value, where + "/" + key, visit);
}

// Holds references to the field table and the result list, so both must outlive it.
struct SpriteCollector {
  std::string file;
  const NameFields& named;
  std::vector<NameUse>& out;

  void Take(const Json& value, const std::string& where) {
    // Empty strings are passed over as no name at all; a list is taken item by item, with the
    // index added to the path.
    if (value.is_string() && !value.get<std::string>().empty())
      out.push_back({value.get<std::string>(), file, where});
    else if (value.is_array())
      for (size_t i = 0; i < value.size(); ++i) Take(value[i], where + "/" + std::to_string(i));
  }
  // One step of a field's path ("Gun.image"), through lists of rows.
  void Field(const Json& at, const std::string& path, const std::string& where) {
    // For "Gun.image" the head is "Gun" and the rest "image". If Gun is a list, its second row
    // reports a path ending in "/Gun/1/image".
    const size_t dot = path.find('.');
    const std::string head = path.substr(0, dot);
    // The whole path is handed on unchanged, since an index uses up no step of it.
    if (at.is_array()) {
      for (size_t i = 0; i < at.size(); ++i) Field(at[i], path, where + "/" + std::to_string(i));
      return;
    }
    // A field that is absent is simply no use. The check must also come first because operator[]
    // on a const Json requires the key to exist.
    if (!at.is_object() || !at.contains(head)) return;
    if (dot == std::string::npos)
      Take(at[head], where + "/" + head);
    else
      Field(at[head], path.substr(dot + 1), where + "/" + head);
  }
  void Component(const std::string& type, const Json& fields, const std::string& where) {
    auto it = named.find(type);
    if (it == named.end()) return;
    for (const std::string& field : it->second) Field(fields, field, where);
  }
  void Object(const Json& j, const std::string& where) {
    if (auto c = j.find("components"); c != j.end() && c->is_array())
      for (size_t i = 0; i < c->size(); ++i)
        if ((*c)[i].is_object() && (*c)[i].contains("type") && (*c)[i]["type"].is_string())
          Component((*c)[i]["type"].get<std::string>(), (*c)[i], where + "/components/" + std::to_string(i));
    // An override names its component as "./Path#Type" or, on the template's root, "Type".
    if (auto o = j.find("overrides"); o != j.end() && o->is_object())
      for (const auto& [key, fields] : o->items()) {
        // "./Panel/Icon#Image" gives the class "Image"; a key without '#' is the class itself.
        const size_t hash = key.find('#');
        Component(hash == std::string::npos ? key : key.substr(hash + 1), fields, where + "/overrides/" + key);
      }
  }
};

// The material of each object that has both a Renderer and a Model naming a mesh.
struct MeshMaterialCollector {
  std::string file;
  std::vector<NameUse>& out;

  void Object(const Json& j, const std::string& where) {
    if (auto c = j.find("components"); c != j.end() && c->is_array()) {
      // Points into the document, which stays alive for the whole visit. The decision waits until
      // after the loop, so Renderer and Model may come in either order; of several Renderers with
      // a material string, the last counts.
      const Json* material = nullptr;
      std::string at;
      bool meshed = false;
      for (size_t i = 0; i < c->size(); ++i) {
        const Json& component = (*c)[i];
        if (!component.is_object() || !component.contains("type")) continue;
        if (component["type"] == "Model" && component.contains("mesh") && component["mesh"].is_string() &&
            !component["mesh"].get<std::string>().empty())
          meshed = true;
        if (component["type"] == "Renderer" && component.contains("material") && component["material"].is_string()) {
          material = &component["material"];
          at = where + "/components/" + std::to_string(i) + "/material";
        }
      }
      // A material on an object without a named mesh is not reported.
      if (meshed && material && !material->get<std::string>().empty())
        out.push_back({material->get<std::string>(), file, at});
    }
  }
};

// Every scene and template file under the assets folder, in name order, with its document.
template <class Visit>
void EachSceneFile(const std::filesystem::path& assets, Visit visit) {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"scenes", "templates"}) {
    // The error code keeps a missing folder from throwing: it adds no files, and the other folder
    // is still read.
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(assets / folder, ec), end; !ec && it != end;
         it.increment(ec))
      if (it->path().extension() == ".json") files.push_back(it->path());
  }
  // Directory iteration has no set order, so sorting makes the results repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns off parse exceptions: bad or empty text comes back as a discarded value, and
    // the file is skipped.
    const Json doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) continue;
    visit(file.string(), doc);
  }
}

}  // namespace

std::vector<NameUse> SpriteNamesIn(const std::filesystem::path& assets) {
  return FieldValuesIn(assets, SpriteFields());
}

std::vector<NameUse> FieldValuesIn(const std::filesystem::path& assets, const NameFields& fields) {
  std::vector<NameUse> uses;
  EachSceneFile(assets, [&](const std::string& file, const Json& doc) {
    SpriteCollector collector{file, fields, uses};
    EachObject(doc, "", [&](const Json& o, const std::string& where) { collector.Object(o, where); });
  });
  return uses;
}

std::vector<NameUse> MeshMaterialsIn(const std::filesystem::path& assets) {
  std::vector<NameUse> uses;
  EachSceneFile(assets, [&](const std::string& file, const Json& doc) {
    MeshMaterialCollector collector{file, uses};
    EachObject(doc, "", [&](const Json& o, const std::string& where) { collector.Object(o, where); });
  });
  return uses;
}

}  // namespace outbreak
