#pragma once
// The outline highlighter: a component that asks for its object (and everything under it) to be
// drawn with an outline in a colour. It is state only; the window client reads it when drawing:
// for every live HighlighterController, `outlined()`, `outlineColor()`, `intensity()` (0..1, the
// fade of the outline) and `width` (pixels).
#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace outbreak {

class HighlighterController : public Component {
 public:
  float width = 2;            // pixels on screen
  float fadeSeconds = 0.25f;  // how long a constant outline takes to come up or go away

  // A controller starts with no outline.
  void OnStart() override;

  // A constant outline in `color`, faded in / at full strength at once; off fades it out.
  void ConstantOn(Color color);
  void ConstantOnImmediate(Color color);
  void ConstantOff();
  void ConstantOffImmediate();

  bool outlined() const { return intensity() > 0; }
  Color outlineColor() const { return color_; }
  float intensity() const;

  static void Describe(Reflect<HighlighterController>& r);

 private:
  void Fade(float target, bool immediate);

  Color color_{0, 1, 1, 1};
  float target_ = 0;      // where the fade is heading
  float startLevel_ = 0;  // where it was when the fade began
  double fadeStart_ = 0;  // game time the fade began
};

}  // namespace outbreak
