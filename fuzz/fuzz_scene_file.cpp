// Any bytes as a scene file: the loader reports what is wrong and never crashes, overflows its
// stack, leaks or runs out of memory, whatever the file holds. The templates of fuzz/templates
// can be instanced by name; the Stack ones nest ten copies of the one below, so that a few
// instances multiply towards the reader's bound on objects.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/event_list.h"
#include "platform/engine/launch.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_file.h"

namespace outbreak {

enum class FuzzMode { Off = 0, On = 1 };

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::FuzzMode, {"Off", 0}, {"On", 1})

namespace outbreak {
namespace {

struct FuzzRow {
  std::string label;
  std::vector<FuzzRow> rows;  // a record that nests its own kind, as deep as the file goes
  Ref<SceneObject> icon;
  static void Describe(Reflect<FuzzRow>& r) {
    r.field("label", &FuzzRow::label);
    r.field("rows", &FuzzRow::rows);
    r.field("icon", &FuzzRow::icon);
  }
};
OUTBREAK_RECORD(FuzzRow)

// One field of every kind, so that the fuzzer can reach every value reader.
class FuzzAll : public Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string text;
  Vec2 size{0};
  Vec3 offset{0};
  Color tint;
  FuzzMode mode = FuzzMode::Off;
  std::vector<int> numbers;
  FuzzRow row;
  Ref<SceneObject> target;
  Ref<FuzzAll> other;
  EventList onClick;
  void Ping() {}
  void Set(int value) { count = value; }
  static void Describe(Reflect<FuzzAll>& r) {
    r.field("flag", &FuzzAll::flag);
    r.field("count", &FuzzAll::count);
    r.field("speed", &FuzzAll::speed);
    r.field("text", &FuzzAll::text);
    r.field("size", &FuzzAll::size);
    r.field("offset", &FuzzAll::offset);
    r.field("tint", &FuzzAll::tint);
    r.field("mode", &FuzzAll::mode);
    r.field("numbers", &FuzzAll::numbers);
    r.field("row", &FuzzAll::row);
    r.field("target", &FuzzAll::target);
    r.field("other", &FuzzAll::other);
    r.field("onClick", &FuzzAll::onClick);
    r.call("Ping", &FuzzAll::Ping);
    r.call("Set", &FuzzAll::Set);
  }
};
OUTBREAK_COMPONENT(FuzzAll)

}  // namespace
}  // namespace outbreak

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace outbreak;
  Launch launch;
  Engine& engine = launch.engine();
  SceneObject& stage = engine.CreateDetached("stage");
  std::vector<AssetProblem> problems;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (SceneFiles::BuildFromText(text, "fuzz.json", OUTBREAK_FUZZ_TEMPLATES, engine, stage,
                                problems)) {
    // What loads must also copy, with its references re-pointed into the copy.
    engine.Copy(stage, &engine.CreateDetached("copy"));
  } else {
    for (const AssetProblem& p : problems) (void)p.ToString();
  }
  return 0;
}
