#pragma once
// What the simulated SDKs tell the game (an ad loaded, an ad closed, a show's result) is held
// until it falls due and then delivered on the main thread, from the frame loop, like any other
// hook. Due times count real time: an ad goes on loading and playing while the game is paused.
//
// The deliveries come from a small component on an object of their own, "SdkEvents", which the
// first event of a launch creates and which survives scene loads.
#include <functional>

#include "platform/engine/component.h"

namespace outbreak {

class SdkEvents {
 public:
  // Runs `event` in the first frame at least `delaySeconds` of real time from the start of this
  // one; 0 is the next delivery. Outside a launch there is nothing to deliver to, and nothing is
  // kept.
  static void Post(double delaySeconds, std::function<void()> event);

  // Every event due at `now`, soonest first and in posting order; events posted while they run
  // wait for the next delivery.
  static void DeliverDue(double now);
  // A new launch starts with nothing pending.
  static void Clear();
};

class SdkEventPump : public Component {
 public:
  void OnFrame() override;
  static void ResetClassState() { SdkEvents::Clear(); }
};

}  // namespace outbreak
