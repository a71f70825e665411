/*
 * Drains a radial image from full to empty and then notifies a static list of listeners. OnEnable
 * rearms the countdown, OnFrame advances it and raises the event, and Stop ends it without
 * notifying anyone.
 */
#include "levelplay/leve_fail_wait_radial.h"

namespace outbreak {

WaitRadial LeveFailWaitRadial::Radial;

namespace {
constexpr float kCountdownSeconds = 5;
}  // namespace

void WaitRadial::Add(Component& listener, std::function<void()> handler) {
  listeners_.push_back({Ref<Component>(&listener), std::move(handler)});
}

// Entries whose component no longer exists are swept out in the same pass.
void WaitRadial::Remove(const Component& listener) {
  std::erase_if(listeners_,
                [&](const Listener& l) { return l.component.get() == &listener || !l.component; });
}

void WaitRadial::Raise() const {
  // Copies, so that a listener may come or go while the news goes round.
  const std::vector<Listener> now = listeners_;
  // The component is tested right before its call, because an earlier handler may have removed it.
  // A listener added during the round waits for the next one.
  for (const Listener& l : now)
    if (l.component) l.handler();
}

void LeveFailWaitRadial::OnEnable() {
  stop = false;
  if (radial) {
    radial->object().SetActive(true);
    radial->fillAmount = 1;
  }
}

void LeveFailWaitRadial::OnFrame() {
  // An image already at zero returns here, so the event fires once per countdown. A frame of 0.1
  // seconds takes 0.02 off the fill, which makes 50 such frames.
  if (stop || !radial || radial->fillAmount <= 0) return;
  radial->fillAmount -= engine().time().delta / kCountdownSeconds;
  if (radial->fillAmount <= 0) Radial.Raise();
}

void LeveFailWaitRadial::Stop() {
  stop = true;
  if (radial) {
    radial->object().SetActive(false);
    radial->fillAmount = 1;
  }
}

void LeveFailWaitRadial::Describe(Reflect<LeveFailWaitRadial>& r) {
  r.field("stop", &LeveFailWaitRadial::stop, "the countdown is stopped");
  r.field("radial", &LeveFailWaitRadial::radial,
          "its fill amount (0 to 1, the engine clamps it to that range) is the time left");
  r.call("Stop", &LeveFailWaitRadial::Stop);
}

OUTBREAK_COMPONENT(LeveFailWaitRadial)

}  // namespace outbreak
