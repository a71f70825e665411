#include "retention/screen_transition.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace outbreak {

namespace {

// Panels are laid out at their own size, scale 1; a bring-in cut short is set right by the next.
Sequence Grow(Ref<SceneObject> panel) {
  const Vec3 full(1.0f);
  for (float elapsed = 0; elapsed < ScreenTransition::kSeconds;) {
    const float t = std::min(elapsed / ScreenTransition::kSeconds, 1.0f);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    panel->transform.localScale =
        full * (ScreenTransition::kStartScale + (1.0f - ScreenTransition::kStartScale) * eased);
    co_await NextFrame();
    if (!panel) co_return;
    elapsed += Time::deltaTime();
  }
  panel->transform.localScale = full;
}

}  // namespace

void ScreenTransition::BringIn(Component& runner, const Ref<SceneObject>& panel) {
  if (!panel) return;
  panel->SetActive(true);
  runner.StartSequence(Grow(panel));
}

}  // namespace outbreak
