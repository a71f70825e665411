/*
 * Switches a component on and off through the engine and hands its sequences and delayed calls to
 * the engine's scheduler. Apart from SetEnabled, which may come earlier, these methods go through
 * object_ and need a component that already sits on an object.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace outbreak {

Component::~Component() { anchor_->alive = false; }

Transform& Component::transform() const { return object_->transform; }
Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_) return;
  if (enabled) {
    // Before creation only the flag is kept; Engine::Activate reads it after OnCreate.
    if (created_ && !removing_ && object_->activeInHierarchy()) engine().GoLive(*this);
  } else if (live_) {
    engine().GoDead(*this);
  }
}

void Component::StartSequence(Sequence sequence) {
  engine().scheduler().Start(*this, std::move(sequence));
}
void Component::StopAllSequences() { engine().scheduler().StopAll(*this); }

void Component::CallLater(std::string_view call, float seconds) {
  engine().scheduler().CallLater(*this, call, seconds, -1);
}
void Component::CallRepeating(std::string_view call, float first, float interval) {
  // A negative interval becomes 0, since -1 is what CallLater passes for a call without repeats.
  engine().scheduler().CallLater(*this, call, first, interval < 0 ? 0 : interval);
}
void Component::CancelCalls() { engine().scheduler().CancelCalls(*this, {}); }
void Component::CancelCalls(std::string_view call) { engine().scheduler().CancelCalls(*this, call); }
bool Component::IsCallPending(std::string_view call) const {
  return engine().scheduler().IsCallPending(*this, call);
}

}  // namespace outbreak
