/*
 * Slides a panel by moving a share linearly between 0 (shown) and 1 (hidden), easing it only when
 * it becomes a position. OnStart records the laid-out place, OnFrame turns new Animator triggers
 * into a goal and steps toward it, and Place writes the result.
 */
#include "platform/kit/panel_slide.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace outbreak {

namespace {
// Eases in and out, and is exactly 0 and 1 at the ends.
float Smooth(float t) {
  // For example, 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives 0.5.
  return t * t * (3 - 2 * t);
}
}  // namespace

void PanelSlide::OnStart() {
  animator_ = Ref<Animator>(object().GetComponent<Animator>());
  rect_ = Ref<RectTransform>(object().GetComponent<RectTransform>());
  if (!animator_ || !rect_)
    Log::Write("PanelSlide " + object().name + ": needs an Animator and a RectTransform beside it");
  if (rect_) shown_ = rect_->anchoredPosition;
}

void PanelSlide::OnFrame() {
  if (!animator_ || !rect_) return;
  // Only the last trigger of a frame counts: the panel heads where it was last told.
  if (animator_->triggerCount() != triggersSeen_) {
    triggersSeen_ = animator_->triggerCount();
    if (animator_->lastTrigger() == hideTrigger) goal_ = 1;
    if (animator_->lastTrigger() == showTrigger) goal_ = 0;
  }
  // At rest the panel's position is not written at all.
  if (share_ == goal_) return;
  // With seconds at 0.4, a delta of 0.1 steps 0.25; zero or negative seconds finish the slide in
  // one frame.
  const float step = seconds > 0 ? engine().time().delta / seconds : 1.0f;
  // Stopping at the goal makes share_ equal it exactly, which the test for rest above relies on.
  share_ = goal_ > share_ ? std::min(goal_, share_ + step) : std::max(goal_, share_ - step);
  Place();
}

void PanelSlide::Place() {
  rect_->anchoredPosition = shown_ + hiddenOffset * Smooth(share_);
}

void PanelSlide::Describe(Reflect<PanelSlide>& r) {
  r.about(
      "An interface animation for the Animator beside it: slides the panel between where it "
      "is laid out and an offset from there when the Animator is triggered");
  r.field("showTrigger", &PanelSlide::showTrigger, "the trigger that slides the panel into place");
  r.field("hideTrigger", &PanelSlide::hideTrigger, "the trigger that slides the panel away");
  r.field("hiddenOffset", &PanelSlide::hiddenOffset,
          "where the hidden panel lies, in layout units from where it is shown");
  r.field("seconds", &PanelSlide::seconds, "how long a whole slide takes, in game seconds");
}

OUTBREAK_COMPONENT(PanelSlide)

}  // namespace outbreak
