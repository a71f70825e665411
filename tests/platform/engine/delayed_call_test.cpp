/*
 * Drives calls that a component schedules by name through CallLater and CallRepeating, moving game
 * time forward and counting what arrives. Counter registers Count under its name in Describe, and
 * each run raises count and stores the game time. The tests compare those two after RunFor, so a
 * call that comes late, too often or after cancelling shows up in the numbers.
 */
#include "platform/engine/reflect.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class Counter : public Component {
 public:
  int count = 0;
  std::vector<double> times;
  void Count() {
    ++count;
    times.push_back(engine().time().time);
    // The default stopAfter of -1 matches no count, since count is at least 1 here.
    if (count == stopAfter) CancelCalls("Count");
  }
  int stopAfter = -1;
  static void Describe(Reflect<Counter>& r) { r.call("Count", &Counter::Count); }
};

class DelayedCallTest : public LaunchFixture {
 protected:
  Counter& counter = engine.CreateObject("c").AddComponent<Counter>();
};

TEST_F(DelayedCallTest, RepeatingCallKeepsItsCadenceUntilCancelled) {
  counter.CallRepeating("Count", 0.5f, 1.0f);
  // 3.6 lies between the fourth due time, 3.5, and the fifth, 4.5.
  RunFor(3.6);
  ASSERT_EQ(counter.count, 4);  // at 0.5, 1.5, 2.5, 3.5
  EXPECT_NEAR(counter.times[3], 3.5, 1.0 / 60);
  EXPECT_TRUE(counter.IsCallPending("Count"));
  counter.CancelCalls();
  EXPECT_FALSE(counter.IsCallPending("Count"));
  RunFor(3.0);
  EXPECT_EQ(counter.count, 4);
}

TEST_F(DelayedCallTest, CallMayCancelItsOwnRepetition) {
  counter.stopAfter = 2;
  counter.CallRepeating("Count", 0.0f, 0.1f);
  RunFor(2.0);
  EXPECT_EQ(counter.count, 2);
}

TEST_F(DelayedCallTest, RunsWhileInactiveAndIsDroppedWithTheComponent) {
  counter.CallLater("Count", 0.2f);
  counter.object().SetActive(false);
  RunFor(0.5);
  EXPECT_EQ(counter.count, 1);

  Counter& other = engine.CreateObject("d").AddComponent<Counter>();
  other.CallLater("Count", 0.2f);
  engine.Remove(other);
  RunFor(0.5);  // would read freed memory under the sanitizers if it still ran
  EXPECT_FALSE(engine.FindPath("/d")->GetComponent<Counter>());
}

TEST_F(DelayedCallTest, UnknownCallNameIsALoggedErrorNotASilentNoOp) {
  counter.CallLater("Cuont", 0.1f);
  EXPECT_TRUE(Logged("delayed call dropped: " + counter.type().name + " has no call 'Cuont'"));
  EXPECT_FALSE(counter.IsCallPending("Cuont"));
}

}  // namespace
}  // namespace outbreak
