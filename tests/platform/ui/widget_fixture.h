#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

// Stands in for the game's components that widgets call: it writes down each call it receives,
// with its argument as the log shows values ("Flag(true)", "Words(\"Ace\")").
class Heard : public Component {
 public:
  std::vector<std::string> calls;

  void Plain() { calls.push_back("Plain"); }
  void Flag(bool on) { calls.push_back("Flag(" + Value(on).ToString() + ")"); }
  void Number(float value) { calls.push_back("Number(" + Value(value).ToString() + ")"); }
  void Words(std::string text) { calls.push_back("Words(" + Value(std::move(text)).ToString() + ")"); }

  static void Describe(Reflect<Heard>& r) {
    r.call("Plain", &Heard::Plain);
    r.call("Flag", &Heard::Flag);
    r.call("Number", &Heard::Number);
    r.call("Words", &Heard::Words);
  }
};

class WidgetTest : public LaunchFixture {
 protected:
  Heard& heard = engine.CreateObject("Listener").AddComponent<Heard>();

  // A click-list entry as scene data gives it: without an argument, or with a fixed one.
  EventCall Entry(const char* call) { return EventCall{Ref<Component>(&heard), call}; }
  EventCall Entry(const char* call, Value fixed) {
    return EventCall{Ref<Component>(&heard), call, true, std::move(fixed)};
  }

  // Field access by name, the way scene files and the driver reach a widget.
  static bool SetField(Component& c, std::string_view name, const Value& value) {
    const FieldInfo* field = c.type().FindField(name);
    return field && field->type->set(field->address(c.type().ownerOf(&c)), value);
  }
  static Value GetField(Component& c, std::string_view name) {
    const FieldInfo* field = c.type().FindField(name);
    return field ? field->type->get(field->address(c.type().ownerOf(&c))) : Value();
  }
};

// Whether the player can reach a widget: the rows every pressable widget must honour.
struct Reach {
  const char* name;
  bool interactable;
  bool parentActive;
  bool enabled;
  bool reacts;
};
inline constexpr Reach kReach[] = {
    {"interactable, active and enabled", true, true, true, true},
    {"not interactable", false, true, true, false},
    {"under an inactive parent", true, false, true, false},
    {"disabled", true, true, false, false},
};

}  // namespace outbreak
