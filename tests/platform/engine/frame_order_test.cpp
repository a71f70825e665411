/*
 * Pins down the order in which the engine delivers hooks to components within a frame and when
 * objects are switched on, off or removed. Tracer objects append to one shared trace, g_trace, and
 * each test compares it, or a filtered part of it, with the expected sequence. The tests clear the
 * trace after their setup when only the later hooks matter.
 */
#include <string>
#include <vector>

#include "platform/engine/reflect.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

std::vector<std::string> g_trace;

// Writes every hook it receives into the trace, prefixed with its object's name.
class Tracer : public Component {
 public:
  Ref<SceneObject> activateOnStart;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override {
    Note("start");
    // Switching the object on from inside OnStart adds a component to the start step that is
    // already running.
    if (activateOnStart) activateOnStart->SetActive(true);
  }
  void OnFrame() override { Note("frame"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnRemove() override { Note("remove"); }
  void Due() { Note("due"); }
  Sequence AtEndOfFrame() {
    co_await EndOfFrame();
    Note("end-of-frame");
  }

  static void Describe(Reflect<Tracer>& r) { r.call("Due", &Tracer::Due); }

 private:
  void Note(const char* what) { g_trace.push_back(object().name + ":" + what); }
};

class FrameOrderTest : public LaunchFixture {
 protected:
  // The trace is global and outlives a test, so entries of the previous test would otherwise lead
  // the next one's.
  FrameOrderTest() { g_trace.clear(); }
  Tracer& Make(const std::string& label, SceneObject* parent = nullptr) {
    return engine.CreateObject(label, parent).AddComponent<Tracer>();
  }
};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInOrder) {
  Tracer& t = Make("a");
  // Creating and enabling happen inside AddComponent, before any frame; start waits for the first
  // frame.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a:create", "a:enable"}));
  g_trace.clear();
  t.CallLater("Due", 0.0f);
  t.StartSequence(t.AtEndOfFrame());
  // Removal is asked for before the frame, yet the object still gets the whole frame; disable and
  // remove come last, after the end-of-frame sequence has resumed.
  engine.Remove(t.object());
  // 0.03 s of game time holds one fixed step of 0.02 s.
  engine.Frame(0.03f);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a:start", "a:physics", "a:frame", "a:due",
                                               "a:after", "a:end-of-frame", "a:disable",
                                               "a:remove"}));
}

TEST_F(FrameOrderTest, ObjectSwitchedOnDuringAStartStepStartsAfterThoseWaiting) {
  SceneObject& level = engine.CreateObject("level");
  level.SetActive(false);
  // This tracer is made before the other two but under an inactive parent. Ordering by creation
  // would start it first; the expected result puts it last.
  Tracer& inLevel = Make("level-root", &level);
  Tracer& first = Make("first");
  first.activateOnStart = Ref<SceneObject>(&level);
  Make("second");
  (void)inLevel;
  g_trace.clear();
  Frames(1);
  std::vector<std::string> starts;
  for (auto& line : g_trace)
    if (line.ends_with(":start")) starts.push_back(line);
  EXPECT_EQ(starts, (std::vector<std::string>{"first:start", "second:start", "level-root:start"}));
}

TEST_F(FrameOrderTest, DeactivationReachesTheWholeSubtreeAndCreationHappensOnce) {
  Tracer& parent = Make("p");
  Tracer& child = Make("c", &parent.object());
  SceneObject& grandchildObject = engine.CreateObject("g", &child.object());
  grandchildObject.SetActive(false);  // stays off when its parents come back
  grandchildObject.AddComponent<Tracer>();
  Frames(1);
  g_trace.clear();

  parent.object().SetActive(false);
  // Parents come before children, and the grandchild has no entry because it was already off.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"p:disable", "c:disable"}));
  Frames(1);
  EXPECT_EQ(g_trace.size(), 2u) << "inactive objects get no frame";

  g_trace.clear();
  parent.object().SetActive(true);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"p:enable", "c:enable"}));
  EXPECT_FALSE(grandchildObject.activeInHierarchy());
}

TEST_F(FrameOrderTest, DisabledComponentGetsNoFrameAndStartsWhenEnabled) {
  Tracer& t = Make("a");
  // Disabled before its first frame, the component has not started yet, so its start is still owed
  // when it is enabled again.
  t.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a:create", "a:enable", "a:disable"}));
  g_trace.clear();
  t.SetEnabled(true);
  Frames(1);
  // The third frame's game time completes a second fixed step.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a:enable", "a:start", "a:physics", "a:frame",
                                               "a:after"}));
}

TEST_F(FrameOrderTest, PhysicsStepsFollowGameTimeAndStandStillWhenPaused) {
  Make("a");
  auto steps = [] {
    int n = 0;
    for (auto& line : g_trace) n += line == "a:physics";
    return n;
  };
  RunFor(1.0);
  // One second of game time divided by the fixed step of 0.02 s gives 50 steps.
  EXPECT_EQ(steps(), 50);
  g_trace.clear();
  engine.time().timeScale = kPausedTimeScale;
  RunFor(10.0);
  EXPECT_EQ(steps(), 0);
}

TEST_F(FrameOrderTest, ComponentAddedDuringAFramePassWaitsForTheNextPass) {
  struct Spawner : Component {
    // Limits the spawner to one new object, so a second frame adds no further entries.
    bool spawned = false;
    void OnFrame() override {
      if (spawned) return;
      spawned = true;
      engine().CreateObject("late").AddComponent<Tracer>();
    }
  };
  engine.CreateObject("s").AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"late:create", "late:enable"}));
  g_trace.clear();
  Frames(1);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"late:start", "late:physics", "late:frame",
                                               "late:after"}));
}

}  // namespace
}  // namespace outbreak
