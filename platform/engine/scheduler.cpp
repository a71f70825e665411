/*
 * Runs coroutine sequences and delayed calls against the frame clock. A sequence lives in a
 * numbered slot, and each wait files that slot with its generation in the timed heap or in one of
 * three lists. RunDue works through all of these but the end-of-frame list, which RunEndOfFrame
 * handles. Both continue a sequence through Resume, which frees the slot once the coroutine is
 * done or was told to stop. Entries of a dead sequence stay queued until their turn, when the
 * generation check drops them.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

namespace {
// Frame times are sums of float steps; a wait that is due to within this is due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
  for (Slot& s : slots_)
    if (s.handle) s.handle.destroy();
}

uint32_t Scheduler::Allocate(Component& owner, Sequence::Handle handle) {
  uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[i];
  s.handle = handle;
  s.owner = &owner;
  s.parent = kNoSlot;
  s.running = s.stopRequested = s.waitingForChild = false;
  handle.promise().scheduler = this;
  handle.promise().slot = i;
  owner.sequences_.push_back(i);
  return i;
}

void Scheduler::Free(uint32_t i) {
  Slot& s = slots_[i];
  if (s.handle) s.handle.destroy();
  s.handle = {};
  // A wait queued for slot 3 at generation 5 no longer passes Valid once this makes it 6, even
  // after slot 3 is reused.
  ++s.generation;
  auto& owned = s.owner->sequences_;
  if (auto it = std::find(owned.begin(), owned.end(), i); it != owned.end()) owned.erase(it);
  s.owner = nullptr;
  free_.push_back(i);
}

void Scheduler::Start(Component& owner, Sequence sequence) {
  if (!sequence) return;
  if (owner.removing_ || !owner.object().activeInHierarchy()) {
    Log::Write("sequence not started: " + owner.object().Path() + " is not active");
    return;
  }
  Resume(Allocate(owner, sequence.Release()));
}

void Scheduler::Resume(uint32_t i) {
  // The frame may deactivate its own object while it runs: it is destroyed once it suspends.
  slots_[i].running = true;
  // The frame may start other sequences and so grow slots_, which is why the slot is indexed
  // afresh after the resume and no reference is held.
  Sequence::Handle h = slots_[i].handle;
  h.resume();
  slots_[i].running = false;
  if (slots_[i].stopRequested) {
    Free(i);
    return;
  }
  if (!h.done()) return;
  SlotRef parent{slots_[i].parent, slots_[i].parentGeneration};
  Free(i);
  // waitingForChild is still false when the child ended inside StartChild; the parent is then
  // running and goes on by itself.
  if (parent.slot != kNoSlot && Valid(parent) && slots_[parent.slot].waitingForChild) {
    slots_[parent.slot].waitingForChild = false;
    Resume(parent.slot);
  }
}

bool Scheduler::StartChild(uint32_t parent, Sequence child) {
  if (!child) return false;
  uint32_t c = Allocate(*slots_[parent].owner, child.Release());
  slots_[c].parent = parent;
  slots_[c].parentGeneration = slots_[parent].generation;
  SlotRef childRef = RefOf(c);
  Resume(c);
  // A parent told to stop meanwhile suspends and is destroyed by its own Resume.
  if (slots_[parent].stopRequested) return true;
  // The child ended during Resume and its slot was freed; false lets the parent continue without
  // suspending.
  if (!Valid(childRef)) return false;
  slots_[parent].waitingForChild = true;
  return true;
}

void Scheduler::StopAll(Component& owner) {
  // A copy, because Free erases from owner.sequences_ during the loop. A running frame cannot be
  // destroyed under itself, so it is only marked.
  auto owned = owner.sequences_;
  for (uint32_t i : owned) {
    if (slots_[i].running)
      slots_[i].stopRequested = true;
    else
      Free(i);
  }
}

void Scheduler::PushTimed(Timed entry) {
  timed_.push_back(std::move(entry));
  std::push_heap(timed_.begin(), timed_.end(), Later{});
}

void Scheduler::ResumeAfter(uint32_t slot, float seconds) {
  Timed t{time_.time + std::max(0.0f, seconds), order_++, time_.frame, RefOf(slot)};
  PushTimed(std::move(t));
}

void Scheduler::ResumeNextFrame(uint32_t slot) { nextFrame_.push_back({RefOf(slot), time_.frame}); }

void Scheduler::ResumeAtEndOfFrame(uint32_t slot) { endOfFrame_.push_back(RefOf(slot)); }

void Scheduler::ResumeWhen(uint32_t slot, std::function<bool()> condition) {
  polled_.push_back({RefOf(slot), time_.frame, std::move(condition)});
}

void Scheduler::CallLater(Component& owner, std::string_view call, float delay, float interval) {
  if (!owner.type().FindCall(call)) {
    Log::Write("delayed call dropped: " + owner.type().name + " has no call '" + std::string(call) +
               "'");
    return;
  }
  Timed t{time_.time + std::max(0.0f, delay), order_++, time_.frame, {kNoSlot, 0}};
  t.owner = Ref<Component>(&owner);
  t.call = std::string(call);
  t.interval = interval;
  PushTimed(std::move(t));
}

void Scheduler::CancelCalls(const Component& owner, std::string_view call) {
  // Entries are marked, not erased, as erasing from the middle would break the heap order;
  // FireCall drops them when due. Sequence waits have an empty call name and are left alone.
  auto cancel = [&](Timed& t) {
    if (!t.call.empty() && t.owner.get() == &owner && (call.empty() || t.call == call))
      t.cancelled = true;
  };
  for (Timed& t : timed_) cancel(t);
  for (Timed& t : deferred_) cancel(t);
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view call) const {
  auto pending = [&](const Timed& t) {
    return !t.call.empty() && !t.cancelled && t.owner.get() == &owner &&
           (call.empty() || t.call == call);
  };
  return std::any_of(timed_.begin(), timed_.end(), pending) ||
         std::any_of(deferred_.begin(), deferred_.end(), pending);
}

void Scheduler::FireCall(Timed& entry) {
  Component* owner = entry.owner.get();
  if (!owner || entry.cancelled) return;
  const CallInfo* call = owner->type().FindCall(entry.call);
  // A negative interval means a single call. The next due time counts from the last one: due 1.0
  // and interval 0.5 give 1.5 even if the frame came at 1.1.
  if (entry.interval >= 0) {
    // Rescheduled before the call runs, so that the call itself may cancel it.
    Timed next{entry.due + entry.interval, order_++, time_.frame, {kNoSlot, 0}};
    next.owner = entry.owner;
    next.call = entry.call;
    next.interval = entry.interval;
    PushTimed(std::move(next));
  }
  std::string error;
  if (!call->invoke(owner->type().ownerOf(owner), Value(), &error))
    Log::Write("delayed call " + owner->type().name + "." + entry.call + " failed: " + error);
}

void Scheduler::RunDue() {
  while (!timed_.empty() && timed_.front().due <= time_.time + kTimeEpsilon) {
    std::pop_heap(timed_.begin(), timed_.end(), Later{});
    Timed entry = std::move(timed_.back());
    timed_.pop_back();
    // Entries made in this frame are set aside. Pushed straight back they would be popped again at
    // once, and a sequence looping on Wait(0) would never let this loop end.
    if (entry.frame >= time_.frame) {
      deferred_.push_back(std::move(entry));
    } else if (entry.call.empty()) {
      if (Valid(entry.sequence)) Resume(entry.sequence.slot);
    } else {
      FireCall(entry);
    }
  }
  for (Timed& t : deferred_) PushTimed(std::move(t));
  deferred_.clear();

  // Resumed sequences append to nextFrame_, so the loop walks a swapped-out list that cannot grow
  // under it.
  nextFrameRunning_.swap(nextFrame_);
  for (const FrameWait& w : nextFrameRunning_) {
    if (w.frame >= time_.frame)
      nextFrame_.push_back(w);
    else if (Valid(w.sequence))
      Resume(w.sequence.slot);
  }
  nextFrameRunning_.clear();

  std::vector<Polled> polling;
  polling.swap(polled_);
  for (Polled& p : polling) {
    if (!Valid(p.sequence)) continue;
    // The condition is not asked in the frame the wait began; until it holds, the entry moves back
    // to polled_.
    if (p.frame < time_.frame && p.condition())
      Resume(p.sequence.slot);
    else
      polled_.push_back(std::move(p));
  }
}

void Scheduler::RunEndOfFrame() {
  // A sequence that waits for the end of frame again while resumed here lands in the other list
  // and runs at the next call.
  endOfFrameRunning_.swap(endOfFrame_);
  for (SlotRef r : endOfFrameRunning_)
    if (Valid(r)) Resume(r.slot);
  endOfFrameRunning_.clear();
}

}  // namespace outbreak
