#pragma once
// The wheel's slide: moves an object's local x to a target over a time with the ease-out-back
// curve (it overshoots the target a little and settles on it). A timed sequence of the component
// that starts it, so it stops with that component's object.
#include "platform/engine/engine.h"

namespace outbreak {

// Places `target` at local x; a widget's rectangle moves with it, as the window draws widgets
// from their rectangles.
void SetLocalX(SceneObject& target, float x);

// 0 at t = 0, 1 at t = 1, above 1 (by about 10 %) on the way: the classic back curve.
float EaseOutBack(float t);

// Slides `target` to local x = `toX` over `seconds` of game time, the other coordinates as they
// are, and ends exactly on `toX`.
Sequence SlideLocalX(Ref<SceneObject> target, float toX, float seconds);

}  // namespace outbreak
