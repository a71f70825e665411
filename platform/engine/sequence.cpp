/*
 * Recycles the frames of sequences through free lists of the current thread, and turns each
 * co_await into a call on the scheduler named in the suspending sequence's promise. That promise
 * must hold its scheduler and slot before the first wait is reached.
 */
#include "platform/engine/sequence.h"

#include <new>

#include "platform/engine/scenes.h"
#include "platform/engine/scheduler.h"

namespace outbreak {

namespace {

// Blocks of a size class, each holding the next free one in its first bytes. Under
// AddressSanitizer every frame has its own allocation, so that a frame used after its end is
// still caught.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kPooledFrames = 4096;
struct FreeFrame {
  FreeFrame* next;
};
thread_local FreeFrame* t_freeFrames[kPooledFrames / kFrameGrain + 1] = {};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif

// Rounds up, so 64 bytes give class 1 and 65 bytes give class 2, a block of 128.
std::size_t FrameClass(std::size_t size) {
  return (size + kFrameGrain - 1) / kFrameGrain;
}

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  if (!kPoolFrames || size > kPooledFrames) return ::operator new(size);
  const std::size_t c = FrameClass(size);
  if (FreeFrame* frame = t_freeFrames[c]) {
    t_freeFrames[c] = frame->next;
    return frame;
  }
  // The whole class size is allocated, so the block fits any later frame of its class.
  return ::operator new(c * kFrameGrain);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  // Must make the same choice as operator new, or a block of another size would enter a list.
  if (!kPoolFrames || size > kPooledFrames) return ::operator delete(frame);
  const std::size_t c = FrameClass(size);
  t_freeFrames[c] = new (frame) FreeFrame{t_freeFrames[c]};
}

bool Sequence::await_suspend(Handle parent) {
  auto& p = parent.promise();
  // False lets the parent go on without suspending.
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
  // The captured pointer keeps the operation alive while it is polled; a null one counts as
  // finished.
  return WaitUntil([operation] { return !operation || operation->isDone || operation->failed; });
}

}  // namespace outbreak
