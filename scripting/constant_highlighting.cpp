/*
 * Extends the highlighter's own start with a constant outline in the configured colour.
 */
#include "scripting/constant_highlighting.h"

namespace outbreak {

void ConstantHighlighting::OnStart() {
  // The base start runs first, so the outline is requested on a controller that has already
  // started.
  HighlighterController::OnStart();
  ConstantOnImmediate(color);
}

void ConstantHighlighting::Describe(Reflect<ConstantHighlighting>& r) {
  r.about("Keeps its object outlined in one colour from the start, to draw the eye to it");
  r.base<HighlighterController>();
  r.field("color", &ConstantHighlighting::color, "the colour of the outline");
}

OUTBREAK_COMPONENT(ConstantHighlighting)

}  // namespace outbreak
