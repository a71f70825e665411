// Any bytes as a scenario script: the parser refuses what it cannot read with a line and a
// reason, and the runner never crashes, hangs or leaks on what it accepts, against a small scene
// whose one component class has a field of every kind and is a button, toggle, input field,
// label and image at once.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/headless/script_runner.h"
#include "app/headless/script_text.h"
#include "platform/engine/event_list.h"
#include "platform/engine/launch.h"
#include "platform/engine/reflect.h"

namespace outbreak {

enum class FuzzLevel { Low = 0, High = 1 };

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::FuzzLevel, {"Low", 0}, {"High", 1})

namespace outbreak {
namespace {

struct FuzzEntry {
  int value = 0;
  std::vector<FuzzEntry> entries;  // nests its own kind: paths as deep as the script writes them
  static void Describe(Reflect<FuzzEntry>& r) {
    r.field("value", &FuzzEntry::value);
    r.field("entries", &FuzzEntry::entries);
  }
};
OUTBREAK_RECORD(FuzzEntry)

class FuzzPanel : public Component {
 public:
  bool interactable = true, isOn = false;
  int count = 0, characterLimit = 3;
  float fillAmount = 0.5f;
  std::string text = "text";
  FuzzLevel level = FuzzLevel::Low;
  Vec3 spot{1, 2, 3};
  Color tint;
  std::vector<FuzzEntry> entries{{1, {{2, {}}}}};
  Ref<FuzzPanel> other;
  Ref<SceneObject> shown;
  EventList onClick, onValueChanged, onEndEdit;

  void Add(int amount) { count += amount; }
  void Hide() {
    if (shown) shown->SetActive(false);
  }
  void Remove() { engine().Remove(object()); }
  Sequence Later() {
    co_await Wait(0.1f);
    count = -count;
  }
  static void Describe(Reflect<FuzzPanel>& r) {
    r.field("interactable", &FuzzPanel::interactable);
    r.field("isOn", &FuzzPanel::isOn);
    r.field("count", &FuzzPanel::count);
    r.field("characterLimit", &FuzzPanel::characterLimit);
    r.field("fillAmount", &FuzzPanel::fillAmount);
    r.field("text", &FuzzPanel::text);
    r.field("level", &FuzzPanel::level);
    r.field("spot", &FuzzPanel::spot);
    r.field("tint", &FuzzPanel::tint);
    r.field("entries", &FuzzPanel::entries);
    r.field("other", &FuzzPanel::other);
    r.field("shown", &FuzzPanel::shown);
    r.field("onClick", &FuzzPanel::onClick);
    r.field("onValueChanged", &FuzzPanel::onValueChanged);
    r.field("onEndEdit", &FuzzPanel::onEndEdit);
    r.call("Add", &FuzzPanel::Add);
    r.call("Hide", &FuzzPanel::Hide);
    r.call("Remove", &FuzzPanel::Remove);
    r.call("Later", &FuzzPanel::Later);
  }
};
OUTBREAK_COMPONENT(FuzzPanel)

// /Hud/A and /Hud/B refer to each other; clicking one adds to the other and hides B's object.
void BuildScene(Engine& engine) {
  SceneObject& hud = engine.CreateObject("Hud");
  FuzzPanel& a = engine.CreateObject("A", &hud).AddComponent<FuzzPanel>();
  FuzzPanel& b = engine.CreateObject("B", &hud).AddComponent<FuzzPanel>();
  a.other = &b;
  b.other = &a;
  a.shown = &b.object();
  b.shown = &hud;
  a.onClick.calls.push_back({Ref<Component>(&b), "Add", true, Value(1)});
  a.onClick.calls.push_back({Ref<Component>(&a), "Hide"});
  b.onValueChanged.calls.push_back({Ref<Component>(&b), "Remove"});
  b.onEndEdit.calls.push_back({Ref<Component>(&a), "Add"});
}

}  // namespace
}  // namespace outbreak

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace outbreak;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ParsedScript parsed = ParseScript(text);
  if (parsed.errorLine != 0 && parsed.error.empty()) __builtin_trap();
  // scene.file opens whatever path a script names, which is its job, but not one for a fuzzer
  // that may come up with a device or a huge file of the system's.
  if (text.find("scene.file") != std::string_view::npos) return 0;
  Launch launch;
  BuildScene(launch.engine());
  ScriptSettings settings;
  settings.maxFrames = 200;
  std::ostringstream out, err;
  const int code = RunScript(text, "/fuzz/script.scn", launch, settings, out, err);
  if (code != kScriptPassed && err.str().rfind("/fuzz/script.scn:", 0) != 0) __builtin_trap();
  return 0;
}
