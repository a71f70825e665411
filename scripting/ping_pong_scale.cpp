/*
 * Starts a scale tween towards the configured size and, when Istrue is set, a second one that
 * loops back and forth.
 */
#include "scripting/ping_pong_scale.h"

#include "platform/effects/tween.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

void PingPongScale::OnStart() {
  // Both tweens share this target and scalingtime, so changing either field alters the growth and
  // the pulse together.
  const Vec3 size(xNewScl, yNewScl, zNewScl);
  Tween::Start(object(), {.kind = TweenKind::scale, .to = size, .time = scalingtime});
  // Read once at start; changing Istrue later neither starts nor stops the pulse.
  if (Istrue)
    Tween::Start(object(), {.kind = TweenKind::scale,
                            .to = size,
                            .time = scalingtime,
                            .loopType = LoopType::pingPong});
}

void PingPongScale::Describe(Reflect<PingPongScale>& r) {
  r.field("xNewScl", &PingPongScale::xNewScl);
  r.field("yNewScl", &PingPongScale::yNewScl);
  r.field("zNewScl", &PingPongScale::zNewScl);
  r.field("scalingtime", &PingPongScale::scalingtime);
  r.field("Istrue", &PingPongScale::Istrue);
}

OUTBREAK_COMPONENT(PingPongScale)

}  // namespace outbreak
