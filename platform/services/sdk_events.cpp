/*
 * Queues callbacks with a due time on the engine's unscaled clock; the pump component hands that
 * clock's time to DeliverDue on its frame, which runs those that have fallen due. Post creates the
 * pump on demand, and Clear empties the queue and forgets the pump.
 */
#include "platform/services/sdk_events.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {

// Frame times add up in floating point; an event due "at" a frame's start is due in that frame.
constexpr double kTimeSlack = 1e-6;

struct Pending {
  double due;
  uint64_t order;
  std::function<void()> event;
};

struct EventState {
  std::vector<Pending> pending;
  uint64_t order = 0;
  Ref<SceneObject> pump;
};

EventState& State() {
  static EventState state;
  return state;
}

void EnsurePump(Engine& engine) {
  EventState& s = State();
  if (s.pump) return;
  SceneObject& object = engine.CreateObject("SdkEvents");
  engine.SurviveSceneLoads(object);
  object.AddComponent<SdkEventPump>();
  s.pump = Ref<SceneObject>(&object);
}

}  // namespace

// Without an engine or a callable the call does nothing. A negative delay counts as 0; a delay of
// 3 posted at 12.5 falls due at 15.5.
void SdkEvents::Post(double delaySeconds, std::function<void()> event) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine || !event) return;
  EnsurePump(*engine);
  EventState& s = State();
  s.pending.push_back(
      {engine->time().unscaledTime + std::max(0.0, delaySeconds), s.order++, std::move(event)});
}

// Due events leave the queue before the first one runs, so a callback may call Post without
// disturbing this loop.
void SdkEvents::DeliverDue(double now) {
  EventState& s = State();
  std::vector<Pending> due;
  auto split = std::stable_partition(s.pending.begin(), s.pending.end(),
                                     [now](const Pending& p) { return p.due > now + kTimeSlack; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(s.pending.end()));
  s.pending.erase(split, s.pending.end());
  // Equal due times are settled by the posting number, as std::sort alone does not keep their
  // order.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Pending& p : due) p.event();
}

void SdkEvents::Clear() {
  EventState& s = State();
  s.pending.clear();
  s.order = 0;
  s.pump.reset();
}

void SdkEventPump::OnFrame() {
  SdkEvents::DeliverDue(engine().time().unscaledTime);
}

OUTBREAK_COMPONENT(SdkEventPump)

}  // namespace outbreak
