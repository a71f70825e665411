#pragma once
// Keeps its object outlined in one colour from the start, to draw the eye to it.
#include "platform/effects/highlighter_controller.h"
#include "platform/engine/engine.h"

namespace outbreak {

class ConstantHighlighting : public HighlighterController {
 public:
  Color color{0, 1, 1, 1};

  void OnStart() override;

  static void Describe(Reflect<ConstantHighlighting>& r);
};

}  // namespace outbreak
