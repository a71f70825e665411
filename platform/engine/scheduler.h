#pragma once
// Sequences and delayed calls of one launch, resumed at their moments of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/engine/time.h"

namespace outbreak {

class Component;

class Scheduler {
 public:
  explicit Scheduler(const TimeState& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void Start(Component& owner, Sequence sequence);
  void StopAll(Component& owner);
  size_t liveSequences() const { return slots_.size() - free_.size(); }

  // From the awaitables of a suspended sequence.
  void ResumeAfter(uint32_t slot, float seconds);
  void ResumeNextFrame(uint32_t slot);
  void ResumeAtEndOfFrame(uint32_t slot);
  void ResumeWhen(uint32_t slot, std::function<bool()> condition);
  // Runs a child sequence for a parent; false when the child ended at once.
  bool StartChild(uint32_t parent, Sequence child);

  void CallLater(Component& owner, std::string_view call, float delay, float interval);
  void CancelCalls(const Component& owner, std::string_view call);  // empty: all of them
  bool IsCallPending(const Component& owner, std::string_view call) const;

  // Due delayed calls and sequences waiting on time, the next frame or a condition.
  void RunDue();
  void RunEndOfFrame();

 private:
  struct Slot {
    Sequence::Handle handle;
    Component* owner = nullptr;
    uint32_t generation = 0;
    uint32_t parent = kNoSlot;
    uint32_t parentGeneration = 0;
    bool running = false;
    bool stopRequested = false;
    bool waitingForChild = false;
  };
  struct SlotRef {
    uint32_t slot;
    uint32_t generation;
  };
  struct Timed {
    double due;
    uint64_t order;
    int64_t frame;  // scheduled in this frame: never due before the next one
    SlotRef sequence;
    // A delayed call when `call` is set.
    Ref<Component> owner;
    std::string call;
    float interval = -1;
    bool cancelled = false;
  };
  struct Polled {
    SlotRef sequence;
    int64_t frame;
    std::function<bool()> condition;
  };
  struct Later {
    bool operator()(const Timed& a, const Timed& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };

  SlotRef RefOf(uint32_t slot) const { return {slot, slots_[slot].generation}; }
  bool Valid(SlotRef r) const {
    return r.slot < slots_.size() && slots_[r.slot].generation == r.generation &&
           slots_[r.slot].handle;
  }
  uint32_t Allocate(Component& owner, Sequence::Handle handle);
  void Resume(uint32_t slot);
  void Free(uint32_t slot);
  void PushTimed(Timed entry);
  void FireCall(Timed& entry);

  const TimeState& time_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<Timed> timed_;  // a heap, soonest first
  std::vector<Timed> deferred_;
  struct FrameWait {
    SlotRef sequence;
    int64_t frame;
  };
  std::vector<FrameWait> nextFrame_;
  std::vector<FrameWait> nextFrameRunning_;
  std::vector<SlotRef> endOfFrame_;
  std::vector<SlotRef> endOfFrameRunning_;
  std::vector<Polled> polled_;
  uint64_t order_ = 0;
};

}  // namespace outbreak
