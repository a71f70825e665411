/*
 * Starts a scale tween towards the configured size and, when Istrue is set, a second one that
 * loops back and forth. Both use the same target and duration, read once at the start, so setting
 * Istrue later has no effect.
 */
#include "scripting/ping_pong_scale.h"

#include "platform/effects/tween.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

void PingPongScale::OnStart() {
  const Vec3 size(xNewScl, yNewScl, zNewScl);
  Tween::Start(object(), {.kind = TweenKind::scale, .to = size, .time = scalingtime});
  // Each pass takes scalingtime: with 0.5, a pulse out and back lasts one second.
  if (Istrue)
    Tween::Start(object(), {.kind = TweenKind::scale,
                            .to = size,
                            .time = scalingtime,
                            .loopType = LoopType::pingPong});
}

void PingPongScale::Describe(Reflect<PingPongScale>& r) {
  r.about("A decoration that grows to a size, and if asked keeps pulsing between its sizes");
  r.field("xNewScl", &PingPongScale::xNewScl, "the size it grows to along x");
  r.field("yNewScl", &PingPongScale::yNewScl, "the size it grows to along y");
  r.field("zNewScl", &PingPongScale::zNewScl, "the size it grows to along z");
  r.field("scalingtime", &PingPongScale::scalingtime, "seconds it takes to grow to its size");
  r.field("Istrue", &PingPongScale::Istrue, "keep pulsing after the first growth");
}

OUTBREAK_COMPONENT(PingPongScale)

}  // namespace outbreak
