/*
 * Connects co_await to the scheduler: each awaitable finds the scheduler and slot in the suspended
 * coroutine's promise and files its wait there.
 */
#include "platform/engine/sequence.h"

#include "platform/engine/scenes.h"
#include "platform/engine/scheduler.h"

namespace outbreak {

bool Sequence::await_suspend(Handle parent) {
  auto& p = parent.promise();
  // The child's frame passes to the scheduler; a false result makes the parent go on without
  // suspending.
  return p.scheduler->StartChild(p.slot, std::move(*this));
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
  h.promise().scheduler->ResumeAfter(h.promise().slot, seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const {
  h.promise().scheduler->ResumeNextFrame(h.promise().slot);
}

void WaitEndOfFrame::await_suspend(Sequence::Handle h) const {
  h.promise().scheduler->ResumeAtEndOfFrame(h.promise().slot);
}

void WaitCondition::await_suspend(Sequence::Handle h) {
  h.promise().scheduler->ResumeWhen(h.promise().slot, std::move(condition));
}

WaitCondition SceneLoad(std::shared_ptr<AsyncOperation> operation) {
  // A null operation counts as finished, and the captured pointer keeps the operation alive while
  // it is polled.
  return WaitUntil([operation] { return !operation || operation->isDone || operation->failed; });
}

}  // namespace outbreak
