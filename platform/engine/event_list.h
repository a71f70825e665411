#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/value.h"

namespace outbreak {

class Component;

// One entry of a click list: a call registered on the target component's class.
struct EventCall {
  Ref<Component> target;
  std::string call;
  bool hasArg = false;
  Value arg;
};

// A button's or toggle's listeners: the calls stored in scene data, then the ones code added.
class EventList {
 public:
  std::vector<EventCall> calls;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return calls.empty() && listeners_.empty(); }
  // A target that is gone or a call that fails is logged and the rest still run.
  void Invoke() const { Invoke(Value()); }
  // A widget's change passes its new value (a toggle's state, a slider's value, a field's text)
  // to the entries that have no argument of their own in the scene data.
  void Invoke(const Value& dynamicArgument) const;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace outbreak
