/*
 * Keeps an outline's colour and a fade described by its start level, target and start time; the on
 * and off calls only rewrite these through Fade, and intensity() derives the present level from
 * them and the game clock.
 */
#include "platform/effects/highlighter_controller.h"

#include <algorithm>

namespace outbreak {

void HighlighterController::OnStart() {
  ConstantOffImmediate();
}

// The level is worked out from the clock when asked, so an outline costs nothing per frame.
float HighlighterController::intensity() const {
  // Also keeps the division below from a zero fade time.
  if (fadeSeconds <= 0) return target_;
  const double since = engine().time().time - fadeStart_;
  const float share = static_cast<float>(std::clamp(since / fadeSeconds, 0.0, 1.0));
  return startLevel_ + (target_ - startLevel_) * share;
}

void HighlighterController::Fade(float target, bool immediate) {
  // Read before target_ and fadeStart_ change, since intensity() depends on both. Switched off 0.1
  // s into a 0.25 s fade-in, the outline goes down from 0.4 instead of jumping to 1, and takes the
  // full 0.25 s.
  startLevel_ = immediate ? target : intensity();
  target_ = target;
  fadeStart_ = engine().time().time;
}

void HighlighterController::ConstantOn(Color color) {
  color_ = color;
  Fade(1, false);
}

void HighlighterController::ConstantOnImmediate(Color color) {
  color_ = color;
  Fade(1, true);
}

void HighlighterController::ConstantOff() {
  Fade(0, false);
}
void HighlighterController::ConstantOffImmediate() {
  Fade(0, true);
}

void HighlighterController::Describe(Reflect<HighlighterController>& r) {
  r.about("The outline highlighter: a component that asks for its object (and everything under "
          "it) to be drawn with an outline in a colour");
  r.field("width", &HighlighterController::width, "pixels on screen");
  r.field("fadeSeconds", &HighlighterController::fadeSeconds,
          "how long a constant outline takes to come up or go away");
  r.call("ConstantOff", &HighlighterController::ConstantOff);
  r.call("ConstantOffImmediate", &HighlighterController::ConstantOffImmediate);
}

OUTBREAK_COMPONENT(HighlighterController)

}  // namespace outbreak
