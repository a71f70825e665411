/*
 * Pins down when sequences run, wait and stop, and how delayed calls differ from them. Stepper's
 * sequences append words to a shared trace as they pass each wait, and the tests start one,
 * advance the engine by frames or seconds and compare the trace. Where a stopped sequence must
 * also be gone, the scheduler's count of live sequences is checked as well.
 */
#include <string>
#include <vector>

#include "platform/engine/reflect.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class Stepper : public Component {
 public:
  std::vector<std::string> trace;
  int64_t resumedAtFrame = -1;

  Sequence WaitThenNote(float seconds) {
    co_await Wait(seconds);
    resumedAtFrame = engine().time().frame;
    trace.push_back("waited");
  }
  Sequence Forever() {
    for (;;) {
      co_await Wait(0.1f);
      trace.push_back("tick");
    }
  }
  Sequence Child() {
    trace.push_back("child-begin");
    co_await NextFrame();
    trace.push_back("child-end");
  }
  Sequence Parent() {
    trace.push_back("parent-begin");
    co_await Child();
    trace.push_back("parent-end");
  }
  Sequence SwitchesItselfOff() {
    trace.push_back("before");
    // Switching the object off from inside the sequence does not cut it short here: it runs on to
    // the co_await below and is ended there, so "never" is not recorded.
    object().SetActive(false);
    trace.push_back("still-running");
    co_await NextFrame();
    trace.push_back("never");
  }
  void Note() { trace.push_back("call"); }
  // CallLater names its method by string, and this registration ties "Note" to the member
  // function.
  static void Describe(Reflect<Stepper>& r) { r.call("Note", &Stepper::Note); }
};

class SequenceTest : public LaunchFixture {
 protected:
  Stepper& stepper = engine.CreateObject("s").AddComponent<Stepper>();
};

TEST_F(SequenceTest, WaitResumesOnTheFrameTheTimeIsReached) {
  Frames(1);
  int64_t startFrame = engine.time().frame;
  stepper.StartSequence(stepper.WaitThenNote(0.5f));
  // A frame lasts 1/60 s, so 0.5 s takes 30 frames: after 29 the sequence must still be waiting.
  Frames(29);
  EXPECT_TRUE(stepper.trace.empty());
  Frames(1);
  EXPECT_EQ(stepper.resumedAtFrame, startFrame + 30);
}

TEST_F(SequenceTest, ZeroWaitStillYieldsAFrame) {
  stepper.StartSequence(stepper.WaitThenNote(0.0f));
  EXPECT_TRUE(stepper.trace.empty());
  Frames(1);
  EXPECT_EQ(stepper.trace, std::vector<std::string>{"waited"});
}

TEST_F(SequenceTest, DeactivationStopsSequencesButNotDelayedCalls) {
  stepper.StartSequence(stepper.Forever());
  stepper.CallLater("Note", 0.5f);
  // Long enough for ticks at about 0.1 and 0.2 s, while the call due at 0.5 s is still pending
  // when the object goes inactive.
  RunFor(0.25);
  stepper.object().SetActive(false);
  stepper.trace.clear();
  RunFor(1.0);
  EXPECT_EQ(stepper.trace, std::vector<std::string>{"call"});
  // Coming back does not revive the stopped sequence.
  stepper.object().SetActive(true);
  RunFor(1.0);
  EXPECT_EQ(stepper.trace, std::vector<std::string>{"call"});
}

TEST_F(SequenceTest, WaitsStandStillAtThePausedScale) {
  stepper.StartSequence(stepper.WaitThenNote(1.0f));
  engine.time().timeScale = kPausedTimeScale;
  // Thirty unscaled seconds must add up to less than the one scaled second being waited for.
  RunFor(30.0);
  EXPECT_TRUE(stepper.trace.empty());
  engine.time().timeScale = 1.0f;
  RunFor(1.01);
  EXPECT_EQ(stepper.trace, std::vector<std::string>{"waited"});
}

TEST_F(SequenceTest, AwaitedSequenceRunsToItsEndBeforeTheParentGoesOn) {
  stepper.StartSequence(stepper.Parent());
  // StartSequence runs the body at once up to its first real wait, which lies inside the child, so
  // both have begun before any frame.
  EXPECT_EQ(stepper.trace, (std::vector<std::string>{"parent-begin", "child-begin"}));
  Frames(1);
  EXPECT_EQ(stepper.trace,
            (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

TEST_F(SequenceTest, SequenceThatDeactivatesItsObjectEndsAtItsNextWait) {
  stepper.StartSequence(stepper.SwitchesItselfOff());
  Frames(3);
  EXPECT_EQ(stepper.trace, (std::vector<std::string>{"before", "still-running"}));
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

TEST_F(SequenceTest, RemovalStopsSequencesAndDropsCalls) {
  stepper.StartSequence(stepper.Forever());
  // Due after about three frames, so it is still pending when the object is removed.
  stepper.CallLater("Note", 0.05f);
  engine.Remove(stepper.object());
  Frames(1);
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
  RunFor(1.0);  // nothing may touch the removed component
}

TEST_F(SequenceTest, InactiveObjectCannotStartASequence) {
  stepper.object().SetActive(false);
  stepper.StartSequence(stepper.WaitThenNote(0.1f));
  EXPECT_EQ(engine.scheduler().liveSequences(), 0u);
}

}  // namespace
}  // namespace outbreak
