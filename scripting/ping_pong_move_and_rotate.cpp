#include "scripting/ping_pong_move_and_rotate.h"

#include "platform/effects/tween.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

void PingPongMoveAndRotate::OnStart() {
  SceneObject& self = object();
  Tween::Start(self, {.kind = TweenKind::move,
                      .to = {xNew, yNew, zNew},
                      .time = movingtime,
                      .loopType = LoopType::pingPong});
  Tween::Start(self, {.kind = TweenKind::rotate,
                      .to = {xNewRot, yNewRot, zNewRot},
                      .time = rotatingtime,
                      .loopType = LoopType::restart});
  Tween::Start(self,
               {.kind = TweenKind::scale, .to = {xNewScl, yNewScl, zNewScl}, .time = scalingtime});
}

void PingPongMoveAndRotate::Describe(Reflect<PingPongMoveAndRotate>& r) {
  r.about("A decoration that bobs back and forth, keeps turning, and grows once to its size");
  using P = PingPongMoveAndRotate;
  r.field("xNew", &P::xNew);
  r.field("yNew", &P::yNew);
  r.field("zNew", &P::zNew);
  r.field("xNewRot", &P::xNewRot);
  r.field("yNewRot", &P::yNewRot);
  r.field("zNewRot", &P::zNewRot);
  r.field("xNewScl", &P::xNewScl);
  r.field("yNewScl", &P::yNewScl);
  r.field("zNewScl", &P::zNewScl);
  r.field("movingtime", &P::movingtime);
  r.field("rotatingtime", &P::rotatingtime);
  r.field("scalingtime", &P::scalingtime);
}

OUTBREAK_COMPONENT(PingPongMoveAndRotate)

}  // namespace outbreak
