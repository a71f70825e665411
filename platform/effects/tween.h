#pragma once
// A value tween: moves, turns or scales its object to a target over a time, in game time (a
// paused game holds it still), with an easing curve, a delay and a loop mode. A tween that plays
// once ends by sending its completion message by name to its object and removing itself; looping
// tweens run until they or their object are removed.
//
//   Tween::Start(door, {.kind = TweenKind::move, .to = {0, 3, 0}, .time = 2,
//                       .onComplete = "DoorRaised"});
#include <string>

#include "platform/effects/easing.h"
#include "platform/engine/engine.h"

namespace outbreak {

enum class TweenKind { move, rotate, scale };
// once: stop at the target; restart: jump back to the start and go again; pingPong: go back and
// forth between the start and the target.
enum class LoopType { once, restart, pingPong };
enum class TweenSpace { local, world };

struct TweenArgs {
  TweenKind kind = TweenKind::move;
  Vec3 to{0.0f};  // a position, Euler angles in degrees, or a scale
  float time = 1;
  float delay = 0;
  EaseType easeType = EaseType::linear;
  LoopType loopType = LoopType::once;
  TweenSpace space = TweenSpace::local;  // scale is always the object's own
  std::string onComplete;                // sent to the object when a once tween ends; may be empty

  static void Describe(Reflect<TweenArgs>& r);
};

class Tween : public Component {
 public:
  TweenArgs args;

  // Adds a tween to `target` that starts with the next frame.
  static Tween& Start(SceneObject& target, TweenArgs args);

  void OnFrame() override;

  // Game seconds since the tween was added, delay included.
  double elapsed() const { return elapsed_; }

  static void Describe(Reflect<Tween>& r);

 private:
  Vec3 Current() const;
  void Apply(Vec3 value);
  void Finish();

  double elapsed_ = 0;
  bool begun_ = false;  // the start value is taken when the delay is over
  bool done_ = false;
  Vec3 from_{0.0f};
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::TweenKind, {"move", 0}, {"rotate", 1}, {"scale", 2})
OUTBREAK_ENUM(outbreak::LoopType, {"once", 0}, {"restart", 1}, {"pingPong", 2})
OUTBREAK_ENUM(outbreak::TweenSpace, {"local", 0}, {"world", 1})
