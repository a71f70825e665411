/*
 * Runs a click list by looking up each stored call by name on its target's type and invoking it,
 * then running the listeners added in code.
 */
#include "platform/engine/event_list.h"

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

void EventList::Invoke(const Value& dynamicArgument) const {
  // Copies, so that a listener may change the list it was called from.
  auto calls_now = calls;
  for (const EventCall& entry : calls_now) {
    Component* target = entry.target.get();
    if (!target) {
      Log::Write("click list: the target of '" + entry.call + "' is gone");
      continue;
    }
    const CallInfo* call = target->type().FindCall(entry.call);
    const Value& arg = entry.hasArg || dynamicArgument.empty() ? entry.arg : dynamicArgument;
    std::string error;
    if (!call) {
      Log::Write("click list: " + target->type().name + " has no call '" + entry.call + "'");
    } else if (!call->invoke(target->type().ownerOf(target), arg, &error)) {
      Log::Write("click list: " + target->type().name + "." + entry.call + ": " + error);
    }
  }
  // Copied only after the stored calls have run, so a listener they add runs in this pass, while
  // one added by a listener waits for the next Invoke.
  auto listeners_now = listeners_;
  for (auto& listener : listeners_now) listener();
}

}  // namespace outbreak
