/*
 * Drives one property of the object's transform from the value it has when the delay ends to
 * args.to. OnFrame adds up game time, turns it into a share of the pass according to the loop
 * mode, eases that share and writes the blend through Apply; Current reads the same property back
 * in the same space. Finish is called from inside OnFrame, which returns right after it.
 */
#include "platform/effects/tween.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace outbreak {

Tween& Tween::Start(SceneObject& target, TweenArgs args) {
  auto& tween = target.AddComponent<Tween>();
  tween.args = std::move(args);
  return tween;
}

Vec3 Tween::Current() const {
  Transform& t = transform();
  const bool local = args.space == TweenSpace::local;
  switch (args.kind) {
    case TweenKind::move:
      return local ? t.localPosition : t.position();
    case TweenKind::rotate:
      return ToEulerDegrees(local ? t.localRotation : t.rotation());
    case TweenKind::scale:
      return t.localScale;
  }
  return Vec3(0.0f);
}

void Tween::Apply(Vec3 value) {
  Transform& t = transform();
  const bool local = args.space == TweenSpace::local;
  switch (args.kind) {
    case TweenKind::move:
      if (local)
        t.localPosition = value;
      else
        t.SetPosition(value);
      break;
    case TweenKind::rotate:
      // Angles are blended as angles, so a turn to 360 degrees goes once round.
      if (local)
        t.localRotation = EulerDegrees(value);
      else
        t.SetRotation(EulerDegrees(value));
      break;
    case TweenKind::scale:
      t.localScale = value;
      break;
  }
}

void Tween::OnFrame() {
  if (done_) return;
  elapsed_ += engine().time().delta;
  const double running = elapsed_ - args.delay;
  if (running < 0) return;
  if (!begun_) {
    // Taken once, on the first frame past the delay, so whatever moved the object while the tween
    // waited counts as the start.
    from_ = Current();
    begun_ = true;
  }
  // No time to take: the target is reached at once, and a looping tween has nothing to repeat.
  if (args.time <= 0) {
    Apply(args.to);
    Finish();
    return;
  }
  const double span = args.time;
  double share = 0;  // how far from the start toward the target, before easing
  switch (args.loopType) {
    case LoopType::once:
      // Writes the exact target rather than a blend, however far the frame ran past the end.
      if (running >= span) {
        Apply(args.to);
        Finish();
        return;
      }
      share = running / span;
      break;
    case LoopType::restart:
      // With a 2 s pass, 5 s of running leave a remainder of 1 s, a share of 0.5.
      share = std::fmod(running, span) / span;
      break;
    case LoopType::pingPong: {
      // One cycle is there and back, so phase runs from 0 to 2: with a 2 s pass, 3 s give phase
      // 1.5 and share 0.5 on the way back.
      const double phase = std::fmod(running, 2 * span) / span;
      share = phase <= 1 ? phase : 2 - phase;
      break;
    }
  }
  const float eased = Ease(args.easeType, static_cast<float>(share));
  Apply(from_ + (args.to - from_) * eased);
}

void Tween::Finish() {
  // Set before the message goes out, so a further OnFrame on this tween does nothing.
  done_ = true;
  if (!args.onComplete.empty()) object().Send(args.onComplete);
  engine().Remove(*this);
}

void TweenArgs::Describe(Reflect<TweenArgs>& r) {
  r.field("kind", &TweenArgs::kind, "move, turn or scale");
  r.field("to", &TweenArgs::to, "a position, Euler angles in degrees, or a scale");
  r.field("time", &TweenArgs::time, "seconds of game time one pass takes");
  r.field("delay", &TweenArgs::delay, "seconds of game time before it begins");
  r.field("easeType", &TweenArgs::easeType, "the easing curve of each pass");
  r.field("loopType", &TweenArgs::loopType, "once, again from the start, or back and forth");
  r.field("space", &TweenArgs::space, "scale is always the object's own");
  r.field("onComplete", &TweenArgs::onComplete,
          "sent to the object when a once tween ends; may be empty");
}

void Tween::Describe(Reflect<Tween>& r) {
  r.field("args", &Tween::args,
          "what the tween does: its kind, target, time, delay, easing and looping");
}

OUTBREAK_RECORD(TweenArgs)
OUTBREAK_COMPONENT(Tween)

}  // namespace outbreak
