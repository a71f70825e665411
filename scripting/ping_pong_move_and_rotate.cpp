/*
 * Starts three tweens on its own object at the start: a move that swings there and back, a
 * rotation that repeats, and a single scaling. They change different parts of the transform, so
 * they can run side by side, each with its own duration. The targets and times are read once here,
 * so later changes to the fields do not reach tweens already started.
 */
#include "scripting/ping_pong_move_and_rotate.h"

#include "platform/effects/tween.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

void PingPongMoveAndRotate::OnStart() {
  SceneObject& self = object();
  // One pass takes movingtime, so with 2 the way there and back takes four seconds.
  Tween::Start(self, {.kind = TweenKind::move,
                      .to = {xNew, yNew, zNew},
                      .time = movingtime,
                      .loopType = LoopType::pingPong});
  // With restart the turn is played again in the same direction, where pingPong would swing it
  // back.
  Tween::Start(self, {.kind = TweenKind::rotate,
                      .to = {xNewRot, yNewRot, zNewRot},
                      .time = rotatingtime,
                      .loopType = LoopType::restart});
  // Sets no loopType, so the default of the tween options applies.
  Tween::Start(self,
               {.kind = TweenKind::scale, .to = {xNewScl, yNewScl, zNewScl}, .time = scalingtime});
}

void PingPongMoveAndRotate::Describe(Reflect<PingPongMoveAndRotate>& r) {
  r.about("A decoration that bobs back and forth, keeps turning, and grows once to its size");
  using P = PingPongMoveAndRotate;
  r.field("xNew", &P::xNew, "how far it bobs along x");
  r.field("yNew", &P::yNew, "how far it bobs along y");
  r.field("zNew", &P::zNew, "how far it bobs along z");
  r.field("xNewRot", &P::xNewRot, "how far it turns about x in one turn");
  r.field("yNewRot", &P::yNewRot, "how far it turns about y in one turn");
  r.field("zNewRot", &P::zNewRot, "how far it turns about z in one turn");
  r.field("xNewScl", &P::xNewScl, "the size it grows to along x");
  r.field("yNewScl", &P::yNewScl, "the size it grows to along y");
  r.field("zNewScl", &P::zNewScl, "the size it grows to along z");
  r.field("movingtime", &P::movingtime, "seconds of one pass of the bobbing");
  r.field("rotatingtime", &P::rotatingtime, "seconds of one turn");
  r.field("scalingtime", &P::scalingtime, "seconds it takes to grow to its size");
}

OUTBREAK_COMPONENT(PingPongMoveAndRotate)

}  // namespace outbreak
