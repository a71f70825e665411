/*
 * Lets HighlighterController finish its own start first, then turns on its constant highlight in
 * the chosen colour, cyan by default.
 */
#include "scripting/constant_highlighting.h"

namespace outbreak {

void ConstantHighlighting::OnStart() {
  HighlighterController::OnStart();
  ConstantOnImmediate(color);
}

void ConstantHighlighting::Describe(Reflect<ConstantHighlighting>& r) {
  r.base<HighlighterController>();
  r.field("color", &ConstantHighlighting::color);
}

OUTBREAK_COMPONENT(ConstantHighlighting)

}  // namespace outbreak
