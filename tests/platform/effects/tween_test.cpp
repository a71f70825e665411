/*
 * Starts tweens on a box and samples its transform as game time passes. A table covers the curves,
 * loop modes, delays and times without length; the other tests cover rotation, scale and world
 * space, a paused game, and objects switched off or removed. Completion is counted by a listener
 * on the same box, which the tween reaches by the name of its method.
 */
#include "platform/effects/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/time.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {

// Counts the completion messages its object receives.
class TweenListener : public Component {
 public:
  int done = 0;
  void Done() { done += 1; }
  // Makes the method callable by name; the onComplete text of a tween must match the name given
  // here.
  static void Describe(Reflect<TweenListener>& r) { r.call("Done", &TweenListener::Done); }
};
OUTBREAK_COMPONENT(TweenListener)

namespace {

class TweenTest : public LaunchFixture {
 protected:
  SceneObject& box = engine.CreateObject("Box");
  TweenListener& listener = box.AddComponent<TweenListener>();
};

// A move from x = 0 to x = 10, sampled at game times after it was added.
TEST_F(TweenTest, CurvesAndLoopModesPlaceTheObjectOnTime) {
  struct Sample {
    // Seconds since the tween was started, in rising order, as the loop runs just the difference
    // from one sample to the next.
    double at;
    float x;
  };
  struct Case {
    const char* name;
    EaseType ease;
    LoopType loop;
    float time, delay;
    std::vector<Sample> samples;
    int completions;    // by the last sample
    bool removedAtEnd;  // the tween component is gone by the last sample
  };
  // Positions follow from the share of time passed. Ease in-out at 0.5 of 2 s is 4 * 0.25^3 =
  // 0.0625 of the way, or 0.625. A restart at 2.5 s is 0.5 s into its second round, so 2.5;
  // ping-pong at 3.5 s is three quarters of the way back, also 2.5. Loops with a real length
  // report no completion and keep their component.
  const std::vector<Case> cases = {
      {"linear once",
       EaseType::linear,
       LoopType::once,
       2,
       0,
       {{0.5, 2.5f}, {1, 5}, {2.5, 10}, {4, 10}},
       1,
       true},
      {"ease in-out once",
       EaseType::easeInOutCubic,
       LoopType::once,
       2,
       0,
       {{0.5, 0.625f}, {1, 5}, {1.5, 9.375f}, {2.5, 10}},
       1,
       true},
      // Back-out overshoots the target before it settles on it.
      {"ease out-back once",
       EaseType::easeOutBack,
       LoopType::once,
       2,
       0,
       {{1, 10.877f}, {2.5, 10}},
       1,
       true},
      {"linear restart",
       EaseType::linear,
       LoopType::restart,
       2,
       0,
       {{1, 5}, {2.5, 2.5f}, {3, 5}, {5, 5}},
       0,
       false},
      {"linear ping-pong",
       EaseType::linear,
       LoopType::pingPong,
       2,
       0,
       {{1, 5}, {3, 5}, {3.5, 2.5f}, {4.5, 2.5f}, {5, 5}},
       0,
       false},
      {"ease in-out ping-pong",
       EaseType::easeInOutCubic,
       LoopType::pingPong,
       2,
       0,
       {{3.5, 0.625f}},
       0,
       false},
      {"delayed once",
       EaseType::linear,
       LoopType::once,
       2,
       1,
       {{0.9, 0}, {2, 5}, {3.5, 10}},
       1,
       true},
      // No time to take: the target at once, and the completion once, looping or not.
      {"zero time", EaseType::linear, LoopType::once, 0, 0, {{0.05, 10}, {1, 10}}, 1, true},
      {"negative time",
       EaseType::linear,
       LoopType::pingPong,
       -1,
       0,
       {{0.05, 10}, {1, 10}},
       1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A tween sets out from where the box is, so the previous case's end position has to be
    // undone.
    box.transform.localPosition = Vec3(0);
    listener.done = 0;
    Tween& tween = Tween::Start(box, {.to = {10, 0, 0},
                                      .time = c.time,
                                      .delay = c.delay,
                                      .easeType = c.ease,
                                      .loopType = c.loop,
                                      .onComplete = "Done"});
    // The Ref turns empty once the tween has removed itself, so it can be tested later when the
    // plain reference may no longer be used.
    const Ref<Tween> ref(&tween);
    double now = 0;
    for (const Sample& s : c.samples) {
      RunFor(s.at - now);
      now = s.at;
      EXPECT_NEAR(box.transform.localPosition.x, s.x, 0.03f) << "at " << s.at;
    }
    EXPECT_EQ(listener.done, c.completions);
    EXPECT_EQ(!ref, c.removedAtEnd);
    // A looping tween would go on moving the box during the next case.
    if (ref) engine.Remove(*ref);
    Frames(1);
  }
}

TEST_F(TweenTest, RotationBlendsAnglesAndWorldSpaceMovesThroughTheParent) {
  SceneObject& holder = engine.CreateObject("Holder");
  holder.transform.localPosition = Vec3(5, 0, 0);
  // The box keeps its local position of 0 and so stands at 5 in the world.
  box.SetParent(&holder, false);
  Tween::Start(box, {.kind = TweenKind::rotate, .to = {0, 90, 0}, .time = 2});
  Tween::Start(box,
               {.kind = TweenKind::move, .to = {15, 0, 0}, .time = 2, .space = TweenSpace::world});
  Tween::Start(box, {.kind = TweenKind::scale, .to = {3, 3, 3}, .time = 2});
  RunFor(1);
  EXPECT_NEAR(box.transform.eulerAngles().y, 45, 0.5f);
  EXPECT_NEAR(box.transform.position().x, 10, 0.03f);
  // The world move runs from 5 to 15 and is at 10 half way, which is 5 inside the holder. Taking
  // 15 as a local target would give 7.5 here.
  EXPECT_NEAR(box.transform.localPosition.x, 5, 0.03f);
  EXPECT_NEAR(box.transform.localScale.y, 2, 0.02f);
  RunFor(1.5);
  EXPECT_NEAR(box.transform.eulerAngles().y, 90, 0.5f);
  EXPECT_NEAR(box.transform.position().x, 15, 1e-4f);
}

TEST_F(TweenTest, APausedGameHoldsTheTweenStill) {
  Tween::Start(box, {.to = {10, 0, 0}, .time = 2, .onComplete = "Done"});
  RunFor(1);
  Time::SetTimeScale(kPausedTimeScale);
  RunFor(30);
  EXPECT_NEAR(box.transform.localPosition.x, 5, 0.03f);
  EXPECT_EQ(listener.done, 0);
  Time::SetTimeScale(1);
  // One second before the pause and 1.1 after it make 2.1 s, past the end of the move, so the
  // target is reached exactly and reported once.
  RunFor(1.1);
  EXPECT_EQ(box.transform.localPosition.x, 10);
  EXPECT_EQ(listener.done, 1);
}

TEST_F(TweenTest, AnInactiveObjectHoldsItsTweenAndARemovedOneTakesItAway) {
  Tween::Start(box, {.to = {10, 0, 0}, .time = 2});
  RunFor(1);
  box.SetActive(false);
  RunFor(5);
  box.SetActive(true);
  RunFor(0.5);
  // The 5 s spent switched off do not count: 1.5 s of the 2 s have passed, three quarters of the
  // way.
  EXPECT_NEAR(box.transform.localPosition.x, 7.5f, 0.03f);
  engine.Remove(box);
  RunFor(2);  // nothing left to move, and nothing dangling
}

}  // namespace
}  // namespace outbreak
