/*
 * Brings a panel in by switching it on and moving its rectangle up to the place recorded when the
 * component was created. That recorded place is the fixed end of the slide, so an interrupted or
 * repeated slide does not shift the panel for good.
 */
#include "retention/screen_transition.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/ui/rect_transform.h"

namespace outbreak {

void ScreenTransition::OnCreate() {
  if (const RectTransform* rect = object().GetComponent<RectTransform>())
    rest_ = rect->anchoredPosition;
}

void ScreenTransition::OnDisable() {
  Place(rest_);
}

void ScreenTransition::Place(Vec2 position) {
  if (RectTransform* rect = object().GetComponent<RectTransform>())
    rect->anchoredPosition = position;
}

void ScreenTransition::BringIn(const Ref<SceneObject>& panel) {
  if (!panel) return;
  panel->SetActive(true);
  ScreenTransition* transition = panel->GetComponent<ScreenTransition>();
  // Without a usable transition the panel simply stays on where it is.
  if (!transition || !transition->isActiveAndEnabled()) return;
  transition->StopAllSequences();  // a bring-in again starts from the beginning
  transition->StartSequence(transition->Slide());
}

Sequence ScreenTransition::Slide() {
  for (float elapsed = 0; elapsed < seconds;) {
    const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    // Fast at first, then slowing: at t = 0.5 this is 0.75, so with a distance of 200 the panel is
    // 50 below its place.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    Place(rest_ - Vec2(0.0f, distance * (1.0f - eased)));
    co_await NextFrame();
    elapsed += Time::deltaTime();
  }
  // The loop ends without drawing t = 1, so the exact place is set here; with zero seconds this is
  // the only step.
  Place(rest_);
}

void ScreenTransition::Describe(Reflect<ScreenTransition>& r) {
  r.about("The transition that brings a panel in: the panel comes on at once and slides up into "
          "its place over a short time");
  r.field("seconds", &ScreenTransition::seconds, "how long a panel takes to come in");
  r.field("distance", &ScreenTransition::distance, "how far below its place the panel starts");
}

OUTBREAK_COMPONENT(ScreenTransition)

}  // namespace outbreak
