#pragma once
// Reading one scene or template file into scene objects through the reflection tables. The file
// format is described in docs/scene-files.md.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_pointer.h"
#include "platform/engine/json_values.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/value.h"

namespace outbreak {

class Component;
class Engine;
class EventList;
class SceneObject;
class TemplateLibrary;
struct EventCall;
struct FieldType;
struct TypeInfo;

// A scene or template name that stays inside its folder: a name that comes from a script or a
// scene file must not change which folder is opened.
bool IsAssetName(std::string_view name);

// A template name: an asset name, or a path inside the templates folder ("levels/Level03") made of
// segments of letters, digits, "_" and "-" joined by single "/", so that it can never climb out.
bool IsTemplateName(std::string_view name);

// The whole of a file; false, with a problem added, when it cannot be read.
bool ReadAssetFile(const std::filesystem::path& file, std::vector<AssetProblem>& problems,
                   std::string* text);

// Reads one file. It goes on past a problem so that a file's author sees all of them at once, and
// resolves references after the whole tree is built, so that a reference may point forwards.
class AssetReader {
 public:
  // Far more objects than any real scene or template builds. Templates that instance each other
  // many times over multiply: without a bound a few small files would exhaust memory.
  static constexpr size_t kMaxObjects = 200000;

  AssetReader(Engine& engine, TemplateLibrary& templates, std::string file,
              std::vector<AssetProblem>& problems);
  AssetReader(const AssetReader&) = delete;
  AssetReader& operator=(const AssetReader&) = delete;

  // A scene's roots go under the stage. False when the file has any problem.
  bool ReadScene(std::string_view text, SceneObject& stage);
  // A template is one detached object; nullptr when the file has any problem (what was built of
  // it is removed).
  SceneObject* ReadTemplate(std::string_view text);

 private:
  using Json = json_values::Json;
  struct PendingRef {
    const FieldType* type;
    void* address;
    const Json* value;
    std::string at;
  };
  struct PendingCall {
    EventCall* call;
    const Json* target;
    std::string at;
  };

  // The document of the text; null, with the problem said, when it is not JSON. A text read
  // before comes back as it was parsed then: levels load the same files again and again.
  std::shared_ptr<const Json> Parse(std::string_view text);
  // False when the file says it is of a format newer than this program reads.
  bool ReadFormat(const Json& doc);
  void Problem(std::string reason) { ProblemAt(at_.str(), std::move(reason)); }
  void ProblemAt(const std::string& at, std::string reason);
  bool HasProblems() const { return problems_.size() > firstProblem_; }
  // Counts objects about to be built; false, with the problem said once, past kMaxObjects.
  bool MakeRoomFor(size_t objects);

  SceneObject* ReadObject(const Json& j, SceneObject* parent, int depth);
  // Under `parent`, or without one the detached root of a template file.
  SceneObject* ReadInstance(const Json& j, SceneObject* parent);
  bool ReadPlacement(const std::string& key, const Json& value, SceneObject& object);
  void ReadComponent(const Json& j, SceneObject& object);
  void ReadComponentFields(const Json& j, Component& component, bool withType);
  void ReadOverrides(const Json& j, SceneObject& instance);
  void ReadValue(const FieldType& type, void* address, const Json& j, int depth);
  void ReadEvents(EventList& list, const Json& j);
  void SetValue(const FieldType& type, void* address, const Value& value,
                const std::string& at);

  void ResolveReferences();
  void ResolveRef(const PendingRef& ref);
  void ResolveCall(const PendingCall& pending);
  SceneObject* FindTarget(std::string_view path, std::string* why);
  // "A/B" below an object, by exact names.
  static SceneObject* FindBelow(SceneObject& from, std::string_view path);

  Engine& engine_;
  TemplateLibrary& templates_;
  std::string file_;
  std::vector<AssetProblem>& problems_;
  size_t firstProblem_;
  JsonPointer at_;
  // Where paths start: the stage of a scene ("/A" is its child A), the root of a template (".").
  SceneObject* base_ = nullptr;
  bool inTemplate_ = false;
  std::vector<PendingRef> refs_;
  std::vector<PendingCall> calls_;
  size_t objects_ = 0;
  bool tooMany_ = false;
};

}  // namespace outbreak
