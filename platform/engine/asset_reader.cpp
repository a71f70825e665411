/*
 * Turns the JSON text of a scene or template into scene objects, listing problems with their place
 * in the document rather than stopping at the first. ReadScene and ReadTemplate parse the text,
 * check its format and walk down through ReadObject, which hands an object with a "template" key
 * to ReadInstance and its components to ReadComponent. References wait until the tree stands, and
 * ResolveReferences must run while the parsed document is still held. The name checks and
 * ReadAssetFile need no reader.
 */
#include "platform/engine/asset_reader.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <system_error>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/json_values.h"
#include "platform/engine/template_library.h"

namespace outbreak {

namespace {
// Far deeper than any real scene; a hostile file must not run the reader out of stack.
constexpr int kMaxObjectDepth = 64;

size_t TreeSize(const SceneObject& root) {
  size_t size = 1;
  for (const auto& child : root.children()) size += TreeSize(*child);
  return size;
}
}  // namespace

bool IsAssetName(std::string_view name) {
  // The length 3 is spelled out so that the NUL belongs to the set; a view built from the bare
  // literal would end before it. ".." is refused anywhere, so "a..b" fails as well.
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

bool IsTemplateName(std::string_view name) {
  // Without a slash the looser asset rule holds: "Level 03" passes, while "levels/Level 03" fails
  // on its space.
  if (name.find('/') == std::string_view::npos) return IsAssetName(name);
  // True at the beginning and after each slash, so "/a" and "a//b" fail at a slash and "a/" at the
  // final return.
  bool segmentEmpty = true;
  for (char c : name) {
    if (c == '/') {
      if (segmentEmpty) return false;
      segmentEmpty = true;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
      segmentEmpty = false;
    } else {
      return false;
    }
  }
  return !segmentEmpty;
}

bool ReadAssetFile(const std::filesystem::path& file, std::vector<AssetProblem>& problems,
                   std::string* text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problems.push_back({file.string(), "", "no such file"});
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  const auto size = std::filesystem::file_size(file, ec);
  if (in && !ec) {
    text->resize(size);
    // A read cut short sets the stream's fail bit, so a file that shrank after its size was taken
    // is reported below; an empty file succeeds with empty text.
    in.read(text->data(), static_cast<std::streamsize>(size));
    text->resize(static_cast<size_t>(in.gcount()));
  }
  if (!in || ec) {
    problems.push_back({file.string(), "", "cannot read the file"});
    return false;
  }
  return true;
}

// The problem list belongs to the caller and may already hold entries. Its size now is the mark
// HasProblems() compares with, so earlier entries do not fail this file.
AssetReader::AssetReader(Engine& engine, TemplateLibrary& templates, std::string file,
                         std::vector<AssetProblem>& problems)
    : engine_(engine),
      templates_(templates),
      file_(std::move(file)),
      problems_(problems),
      firstProblem_(problems.size()) {}

bool AssetReader::MakeRoomFor(size_t objects) {
  // Subtracting avoids a sum that could overflow, and objects_ never exceeds kMaxObjects, so the
  // difference cannot wrap. With 199990 counted, a tree of 10 fits; one of 11 is refused and
  // leaves the count as it was.
  if (objects <= kMaxObjects - objects_) {
    objects_ += objects;
    return true;
  }
  // Said once, where the file first goes over: past that point every object would say it again.
  if (!tooMany_)
    Problem("more than " + std::to_string(kMaxObjects) +
            " objects in one file, counting those its templates bring in");
  tooMany_ = true;
  return false;
}

void AssetReader::ProblemAt(const std::string& at, std::string reason) {
  problems_.push_back({file_, at, std::move(reason)});
}

std::shared_ptr<const AssetReader::Json> AssetReader::Parse(std::string_view text) {
  // The documents parsed lately, by their whole text; past a bound it starts afresh.
  constexpr size_t kMostKept = 256;
  // Shared by all readers and used without a lock, so parsing belongs on one thread. Text that
  // fails to parse is not kept, so each try reports its problem again.
  static std::unordered_map<std::string, std::shared_ptr<const Json>> parsed;
  if (auto it = parsed.find(std::string(text)); it != parsed.end()) return it->second;
  auto doc = std::make_shared<Json>();
  std::string problem;
  if (!json_values::Parse(text, doc.get(), &problem)) {
    Problem(std::move(problem));
    return nullptr;
  }
  if (parsed.size() >= kMostKept) parsed.clear();
  parsed.emplace(std::string(text), doc);
  return doc;
}

bool AssetReader::ReadScene(std::string_view text, SceneObject& stage) {
  // Holds the document until the references are resolved: those waiting keep plain pointers to
  // JSON values, and a later Parse may clear the cache.
  const std::shared_ptr<const Json> parsed = Parse(text);
  if (!parsed) return false;
  const Json& doc = *parsed;
  base_ = &stage;
  if (!doc.is_object()) {
    Problem("expected an object with \"objects\", found " + json_values::Shown(doc));
    return false;
  }
  if (!ReadFormat(doc)) return false;
  if (!doc.contains("objects")) Problem("missing \"objects\"");
  for (auto& item : doc.items()) {
    auto step = at_.Enter(item.key());
    if (item.key() == "format") continue;  // read above
    if (item.key() != "objects") {
      Problem("unknown key \"" + item.key() + "\"");
    } else if (!item.value().is_array()) {
      Problem("expected an array of objects, found " + json_values::Shown(item.value()));
    } else {
      const Json& objects = item.value();
      for (size_t i = 0; i < objects.size(); ++i) {
        auto index = at_.Enter(i);
        ReadObject(objects[i], &stage, 1);
      }
    }
  }
  // Runs even when the objects had problems, so that bad references are listed too. Unlike
  // ReadTemplate, a failed read leaves what it built under the stage.
  ResolveReferences();
  return !HasProblems();
}

SceneObject* AssetReader::ReadTemplate(std::string_view text) {
  const std::shared_ptr<const Json> parsed = Parse(text);
  if (!parsed) return nullptr;
  const Json& doc = *parsed;
  inTemplate_ = true;
  if (doc.is_object() && !ReadFormat(doc)) return nullptr;
  SceneObject* root = ReadObject(doc, nullptr, 1);
  base_ = root;
  if (root) ResolveReferences();
  // A null from ReadObject always comes with a problem in the list, so a null root is not returned
  // from here.
  if (!HasProblems()) return root;
  if (root) engine_.Remove(*root);
  return nullptr;
}

// A file of a newer format is refused as a whole: what it holds may mean something this program
// does not know, and a list of problems about each of its new keys would only hide the one that
// matters.
bool AssetReader::ReadFormat(const Json& doc) {
  auto found = doc.find("format");
  if (found == doc.end()) return true;
  auto step = at_.Enter("format");
  int format = 0;
  // A bad version is listed but the reading goes on; only a newer format stops it.
  if (json_values::Int(*found, &format) != json_values::Read::Ok || format < 1) {
    Problem("expected a format version from 1, found " + json_values::Shown(*found));
  } else if (format > kSceneFormat) {
    Problem("the file is of format " + std::to_string(format) + ", newer than this program reads (" +
            std::to_string(kSceneFormat) + "); use a newer outbreak");
    return false;
  }
  return true;
}

SceneObject* AssetReader::ReadObject(const Json& j, SceneObject* parent, int depth) {
  if (!j.is_object()) {
    Problem("expected an object, found " + json_values::Shown(j));
    return nullptr;
  }
  // The root is level 1, so 64 levels pass and the 65th is refused.
  if (depth > kMaxObjectDepth) {
    Problem("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    return nullptr;
  }
  // Counted before anything is built. An instance of a ten-object template uses up eleven: one
  // here and ten in ReadInstance.
  if (!MakeRoomFor(1)) return nullptr;
  // Without a parent, the root of a template file: a template made from another one.
  if (j.contains("template")) return ReadInstance(j, parent);

  // A missing or wrong name is listed, but the object is still built with an empty one, so that
  // problems in its components and children are found too.
  std::string name;
  if (auto n = j.find("name"); n == j.end()) {
    Problem("missing \"name\"");
  } else if (n->is_string()) {
    name = n->get<std::string>();
  } else {
    auto step = at_.Enter("name");
    Problem("expected a name, found " + json_values::Shown(*n));
  }
  SceneObject& object =
      parent ? engine_.CreateObject(std::move(name), parent) : engine_.CreateDetached(std::move(name));

  for (auto& item : j.items()) {
    const std::string& key = item.key();
    const Json& value = item.value();
    auto step = at_.Enter(key);
    if (key == "name" || ReadPlacement(key, value, object)) continue;
    // Accepted here on the root of a template file alone; on a child or a scene's object it falls
    // through to the unknown keys.
    if (key == "format" && inTemplate_ && !parent) continue;  // read before the object
    if (key == "tag") {
      if (value.is_string())
        object.tag = value.get<std::string>();
      else
        Problem("expected a tag, found " + json_values::Shown(value));
    } else if (key == "components") {
      if (!value.is_array()) {
        Problem("expected an array of components, found " + json_values::Shown(value));
        continue;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        auto index = at_.Enter(i);
        ReadComponent(value[i], object);
      }
    } else if (key == "children") {
      if (!value.is_array()) {
        Problem("expected an array of objects, found " + json_values::Shown(value));
        continue;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        auto index = at_.Enter(i);
        ReadObject(value[i], &object, depth + 1);
      }
    } else {
      Problem("unknown key \"" + key + "\"");
    }
  }
  return &object;
}

// Keys an object and a template instance share: active flag and transform.
bool AssetReader::ReadPlacement(const std::string& key, const Json& value, SceneObject& object) {
  if (key == "active") {
    if (value.is_boolean())
      object.SetActive(value.get<bool>());
    else
      Problem("expected true or false, found " + json_values::Shown(value));
    return true;
  }
  if (key != "position" && key != "rotation" && key != "scale") return false;
  float v[3];
  if (!json_values::Floats(value, v, 3)) {
    Problem(json_values::FloatsMismatch(value, "[x, y, z]"));
    // True although the value is bad: the key is known, and false would make the caller report it
    // as unknown too.
    return true;
  }
  Transform& t = object.transform;
  if (key == "position") t.localPosition = Vec3(v[0], v[1], v[2]);
  if (key == "rotation") t.localRotation = EulerDegrees(Vec3(v[0], v[1], v[2]));
  if (key == "scale") t.localScale = Vec3(v[0], v[1], v[2]);
  return true;
}

SceneObject* AssetReader::ReadInstance(const Json& j, SceneObject* parent) {
  const Json& name = j.at("template");
  SceneObject* original = nullptr;
  {
    auto step = at_.Enter("template");
    if (!name.is_string()) {
      Problem("expected a template name, found " + json_values::Shown(name));
      return nullptr;
    }
    std::string why;
    original = templates_.Get(name.get_ref<const std::string&>(), &why);
    if (!original) {
      Problem(why);
      return nullptr;
    }
  }
  // Measured on the original, because the copy below builds the whole tree at once.
  if (!MakeRoomFor(TreeSize(*original))) return nullptr;
  // Placement, name and overrides go onto the copy, so the next instance starts from the same
  // original.
  SceneObject& instance = parent ? engine_.Copy(*original, parent) : engine_.CopyDetached(*original);
  for (auto& item : j.items()) {
    const std::string& key = item.key();
    auto step = at_.Enter(key);
    if (key == "template" || ReadPlacement(key, item.value(), instance)) continue;
    if (key == "name") {
      if (item.value().is_string())
        instance.name = item.value().get<std::string>();
      else
        Problem("expected a name, found " + json_values::Shown(item.value()));
    } else if (key == "overrides") {
      ReadOverrides(item.value(), instance);
    } else {
      Problem("unknown key \"" + key + "\" for a template instance");
    }
  }
  return &instance;
}

void AssetReader::ReadComponent(const Json& j, SceneObject& object) {
  if (!j.is_object()) {
    Problem("expected a component, found " + json_values::Shown(j));
    return;
  }
  const TypeInfo* info = nullptr;
  if (auto type = j.find("type"); type == j.end()) {
    Problem("missing \"type\"");
    return;
  } else {
    auto step = at_.Enter("type");
    if (!type->is_string()) {
      Problem("expected a component type, found " + json_values::Shown(*type));
      return;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    info = TypeRegistry::Find(typeName);
    if (!info) {
      Problem("unknown component type \"" + typeName + "\"");
      return;
    }
    // Checked before AddComponent, so a type that cannot be created leaves nothing on the object.
    if (!info->isComponent || !info->create) {
      Problem(typeName + " is not a component a scene can create");
      return;
    }
  }
  ReadComponentFields(j, object.AddComponent(*info), true);
}

}  // namespace outbreak
