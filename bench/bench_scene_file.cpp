// Scene files: loading a large scene, and copying a mid-sized template the way spawners do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/launch.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_file.h"

namespace outbreak {
namespace {

// The four component types here give the scene loader and the template copy their work. Their
// class names and the strings passed to field() are the same words that ObjectJson writes as types
// and keys, so a rename has to be made in both places.
class BenchHealth : public Component {
 public:
  int hitPoints = 100;
  float armour = 0;
  static void Describe(Reflect<BenchHealth>& r) {
    r.field("hitPoints", &BenchHealth::hitPoints);
    r.field("armour", &BenchHealth::armour);
  }
};
OUTBREAK_COMPONENT(BenchHealth)

class BenchLabel : public Component {
 public:
  std::string text;
  Color tint;
  static void Describe(Reflect<BenchLabel>& r) {
    r.field("text", &BenchLabel::text);
    r.field("tint", &BenchLabel::tint);
  }
};
OUTBREAK_COMPONENT(BenchLabel)

class BenchMover : public Component {
 public:
  float speed = 0;
  Vec3 offset{0};
  // The JSON gives this reference as a string: a path such as "/Root3" or "./Part0", or
  // "template:Horde" in the Field scene.
  Ref<SceneObject> target;
  static void Describe(Reflect<BenchMover>& r) {
    r.field("speed", &BenchMover::speed);
    r.field("offset", &BenchMover::offset);
    r.field("target", &BenchMover::target);
  }
};
OUTBREAK_COMPONENT(BenchMover)

class BenchLink : public Component {
 public:
  // Points at a component, though the JSON holds only the path of an object. The object named has
  // to carry a BenchHealth, which every one that ObjectJson writes does.
  Ref<BenchHealth> health;
  std::vector<int> steps;
  static void Describe(Reflect<BenchLink>& r) {
    r.field("health", &BenchLink::health);
    r.field("steps", &BenchLink::steps);
  }
};
OUTBREAK_COMPONENT(BenchLink)

// Four components with a few fields each, references by `path` to `other`.
std::string ObjectJson(const std::string& name, const std::string& other, const std::string& children) {
  // The three arguments go into the text unescaped, so names and paths must be free of quotes and
  // backslashes. `children` is a run of objects joined by commas, without brackets; when it is
  // empty the key is left out.
  return R"({"name": ")" + name + R"(", "position": [1, 2, 3], "components": [)"
         R"({"type": "BenchHealth", "hitPoints": 80, "armour": 0.5},)"
         R"({"type": "BenchLabel", "text": "Zombie", "tint": "#FF8800FF"},)"
         R"({"type": "BenchMover", "speed": 3.5, "offset": [0, 1, 0], "target": ")" + other + R"("},)"
         R"({"type": "BenchLink", "health": ")" + other + R"(", "steps": [1, 2, 3]}])" +
         (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

class AssetFolder {
 public:
  AssetFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "outbreak-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, which is why the pattern is a mutable string and
    // root_ is set only afterwards.
    if (mkdtemp(pattern.data())) root_ = pattern;
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "templates");
  }
  ~AssetFolder() {
    // With an error code, remove_all reports a failed deletion there instead of throwing a
    // filesystem error out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  void Write(const std::string& relative, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the file is written out
    // before a later line loads it.
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// One scene file: 200 roots of 10 objects each, 2,000 objects with 4 components apiece.
void BM_LoadSceneFile2000Objects(benchmark::State& state) {
  AssetFolder folder;
  std::string objects;
  for (int r = 0; r < 200; ++r) {
    const std::string root = "Root" + std::to_string(r);
    std::string children;
    for (int c = 0; c < 9; ++c)
      children += (c ? "," : "") + ObjectJson("Child" + std::to_string(c), "/" + root, "");
    // A root refers down to its first child and the children refer up to their root: in Root3
    // these are "/Root3/Child0" and "/Root3". The first stands before its target in the text, so
    // the load meets references both forward and back.
    objects += (r ? "," : "") + ObjectJson(root, "/" + root + "/Child0", children);
  }
  folder.Write("scenes/Crowd.json", R"({"objects": [)" + objects + "]}");
  SceneBuilder build = SceneFiles::BuilderFor(folder.root() / "scenes" / "Crowd.json");

  Launch launch;
  Engine& engine = launch.engine();
  for (auto _ : state) {
    SceneObject& stage = engine.CreateDetached("stage");
    std::string error;
    if (!build("Crowd", engine, stage, &error)) state.SkipWithError(error.c_str());
    // Taking the objects away and running a frame stay out of the measured time, which leaves
    // CreateDetached and build.
    state.PauseTiming();
    engine.Remove(stage);
    engine.Frame(1.0f / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadSceneFile2000Objects)->Unit(benchmark::kMillisecond);

// A template of 50 objects (a root, 7 parts of 6 pieces, each with 4 components and references
// inside the template), copied into the running scene.
void BM_CopyTemplate50Objects(benchmark::State& state) {
  AssetFolder folder;
  std::string parts;
  for (int p = 0; p < 7; ++p) {
    const std::string part = "./Part" + std::to_string(p);
    std::string pieces;
    for (int i = 0; i < 6; ++i) pieces += (i ? "," : "") + ObjectJson("Piece" + std::to_string(i), part, "");
    // A piece of Part2 refers to "./Part2", the part itself to "." and the root to "./Part0", so
    // no path leads out of the template.
    parts += (p ? "," : "") + ObjectJson("Part" + std::to_string(p), ".", pieces);
  }
  folder.Write("templates/Horde.json", ObjectJson("Horde", "./Part0", parts));
  folder.Write("scenes/Field.json", R"({"objects": [{"name": "Spawner", "components": [)"
                                    R"({"type": "BenchMover", "target": "template:Horde"}]}]})");
  SceneFiles::Install(folder.root());

  Launch launch;
  Engine& engine = launch.engine();
  engine.LoadScene("Field");
  // LoadScene only asks for the scene; it comes in during this frame, so the template is looked up
  // afterwards.
  engine.Frame(1.0f / 60);
  SceneObject* horde = engine.FindTemplate("Horde");
  if (!horde) {
    state.SkipWithError("the template did not load");
    return;
  }
  std::vector<SceneObject*> copies;
  for (auto _ : state) {
    copies.push_back(&engine.Copy(*horde, Vec3(1, 0, 1), IdentityRotation()));
    // Clearing in batches keeps the scene at no more than 256 * 50 = 12,800 copied objects,
    // however many iterations run. Pausing the timer has a cost of its own, so it is not done for
    // each copy.
    if (copies.size() == 256) {
      state.PauseTiming();
      for (SceneObject* c : copies) engine.Remove(*c);
      engine.Frame(1.0f / 60);
      copies.clear();
      state.ResumeTiming();
    }
  }
  // The registry is static and outlasts this function, while the folder is deleted at its end.
  SceneRegistry::Clear();
}
BENCHMARK(BM_CopyTemplate50Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace outbreak
