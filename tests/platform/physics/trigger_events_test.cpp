/*
 * Checks when trigger zones report enter, stay and exit, and to which of the two objects. Tests
 * place a zone and a mover, attach a HookLog to one or both, advance the engine by whole physics
 * steps and compare the logged lines in order. Movement comes from a Walker, from a body's
 * velocity or from a direct change of the transform. Since the expected lines count steps, adding
 * or dropping a single step changes the results.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/capsule_collider.h"
#include "tests/platform/physics/physics_fixture.h"

namespace outbreak {
namespace {

// Moves its object a fixed stride every physics step, as game code would.
class Walker : public Component {
 public:
  Vec3 stride{0.25f, 0.0f, 0.0f};
  // When set, the object must also carry a Rigidbody, since the step goes through it.
  bool withMovePosition = false;

  void OnPhysicsStep() override {
    const Vec3 next = transform().position() + stride;
    if (withMovePosition)
      object().GetComponent<Rigidbody>()->MovePosition(next);
    else
      transform().SetPosition(next);
  }
};

class TriggerEventsTest : public PhysicsTest {};

// The mover is 1 wide and the zone 2, so they overlap while the mover's x is between -1.5 and 1.5.
// From -3.1 in strides of 0.25, the 7th step reaches -1.35 and enters, the 18th reaches 1.4 and is
// the last inside, and the 19th reaches 1.65 and exits. Starting at -3.1 rather than -3 keeps any
// step from ending exactly on the edge.
TEST_F(TriggerEventsTest, CrossingATriggerEntersOnceStaysEveryStepInsideAndExitsOnce) {
  struct Case {
    const char* label;
    bool moverIsTrigger;  // else the zone is
    std::function<void(SceneObject& mover)> drive;
  };
  const Case cases[] = {
      {"kinematic body moved through its transform", false,
       [](SceneObject& m) {
         m.AddComponent<Rigidbody>().isKinematic = true;
         m.AddComponent<Walker>();
       }},
      {"kinematic body moved with MovePosition", false,
       [](SceneObject& m) {
         m.AddComponent<Rigidbody>().isKinematic = true;
         m.AddComponent<Walker>().withMovePosition = true;
       }},
      {"collider without a body moved by code", false,
       [](SceneObject& m) { m.AddComponent<Walker>(); }},
      {"dynamic body under its own velocity", false,
       [](SceneObject& m) {
         auto& body = m.AddComponent<Rigidbody>();
         body.useGravity = false;
         body.SetVelocity(Vec3(12.5f, 0, 0));  // 0.25 per step
       }},
      {"trigger moved by code over a resting solid", true,
       [](SceneObject& m) { m.AddComponent<Walker>(); }},
  };
  // Every case crosses a zone of its own, far enough from the others.
  struct Run {
    HookLog* zone;
    HookLog* mover;
  };
  std::vector<Run> runs;
  float z = 0;
  for (const Case& c : cases) {
    // Exactly one of the pair is a trigger; both sides are still told, as the two logs show.
    SceneObject& zone = Box("Zone", Vec3(0, 0, z), Vec3(2.0f), !c.moverIsTrigger).object();
    SceneObject& mover = Box("Mover", Vec3(-3.1f, 0, z), Vec3(1.0f), c.moverIsTrigger).object();
    c.drive(mover);
    runs.push_back({&zone.AddComponent<HookLog>(), &mover.AddComponent<HookLog>()});
    z += 10;
  }
  Steps(40);
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    // Inside (overlapping the 2-unit zone) for 12 of the 0.25 strides.
    EXPECT_EQ(runs[i].zone->lines,
              Join({{"enter Mover"}, Repeat("stay Mover", 11), {"exit Mover"}}));
    EXPECT_EQ(runs[i].mover->lines, Join({{"enter Zone"}, Repeat("stay Zone", 11), {"exit Zone"}}));
  }
}

TEST_F(TriggerEventsTest, NothingHappensWhileTheGameIsPaused) {
  auto& zoneLog = Box("Zone", Vec3(0.0f), Vec3(2.0f), true).object().AddComponent<HookLog>();
  SceneObject& mover = Box("Mover", Vec3(-3.1f, 0, 0)).object();
  mover.AddComponent<Walker>();
  Steps(10);
  // Steps 7 to 10 are inside: one enter and three stays, four lines in all. The two steps after
  // the pause then add two stays, with no second enter.
  ASSERT_EQ(zoneLog.lines, Join({{"enter Mover"}, Repeat("stay Mover", 3)}));

  engine.time().timeScale = kPausedTimeScale;
  const Vec3 where = mover.transform.position();
  Frames(600);
  EXPECT_EQ(zoneLog.lines.size(), 4u);
  EXPECT_EQ(mover.transform.position(), where);

  engine.time().timeScale = 1;
  Steps(2);
  EXPECT_EQ(zoneLog.lines, Join({{"enter Mover"}, Repeat("stay Mover", 5)}));
}

// The overlaps are there from the start: the zone reaches 0.5 below the floor's top, the crate is
// wholly inside the zone, and the kinematic lift is inside a solid wall. None of them is moved,
// and overlap alone raises no event here.
TEST_F(TriggerEventsTest, CollidersThatStayPutRaiseNothing) {
  // A zone resting on the floor, a crate set down inside the zone, a lift inside a wall.
  auto& floorLog =
      Box("Floor", Vec3(0, -0.5f, 0), Vec3(10, 1, 10)).object().AddComponent<HookLog>();
  auto& zoneLog = Box("Zone", Vec3(0, 0.5f, 0), Vec3(2.0f), true).object().AddComponent<HookLog>();
  auto& crateLog = Box("Crate", Vec3(0, 0.5f, 0), Vec3(0.5f)).object().AddComponent<HookLog>();
  Box("Wall", Vec3(5, 1, 0), Vec3(2.0f));
  SceneObject& lift = Box("Lift", Vec3(5, 1, 0)).object();
  lift.AddComponent<Rigidbody>().isKinematic = true;
  auto& liftLog = lift.AddComponent<HookLog>();
  Steps(20);
  EXPECT_TRUE(floorLog.lines.empty());
  EXPECT_TRUE(zoneLog.lines.empty());
  EXPECT_TRUE(crateLog.lines.empty());
  EXPECT_TRUE(liftLog.lines.empty());
}

// The capsule's radius of 0.5 and the zone's half width of 1 touch at x = 1.5, so the cases end at
// 1.505 and 1.495.
TEST_F(TriggerEventsTest, OnlyAnActualOverlapCounts) {
  struct Case {
    const char* label;
    float gap;  // between the crate's face and the zone's
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a hair apart", 0.005f, {}},
      {"a hair inside", -0.005f, {"enter Crate"}},
  };
  float z = 0;
  std::vector<HookLog*> logs;
  for (const Case& c : cases) {
    logs.push_back(&Box("Zone", Vec3(0, 0, z), Vec3(2.0f), true).object().AddComponent<HookLog>());
    SceneObject& crate = engine.CreateObject("Crate");
    crate.transform.localPosition = Vec3(3, 0, z);
    crate.AddComponent<CapsuleCollider>();  // radius 0.5, moved by code
    // Lets the engine see the crate outside before it is moved. This step also runs for the cases
    // already placed, so a case that overlaps must come last, or it would log a stay after its
    // enter.
    Steps(1);
    crate.transform.SetPosition(Vec3(1.5f + c.gap, 0, z));
    z += 10;
  }
  Steps(1);
  for (size_t i = 0; i < logs.size(); ++i)
    EXPECT_EQ(logs[i]->lines, cases[i].expected) << cases[i].label;
}

// Who hears the exit depends on what is still active. Disabling a collider leaves both objects
// active, so both are told. Deactivating an object, directly or through its parent, leaves only
// the other side to be told.
TEST_F(TriggerEventsTest, LeavingTheWorldWhileInsideExitsOnceTowardsWhatStillExists) {
  struct Case {
    const char* label;
    std::function<void(Engine&, SceneObject& zone, SceneObject& mover)> leave;
    std::vector<std::string> zoneAfter, moverAfter;
  };
  const Case cases[] = {
      {"mover's collider disabled",
       [](Engine&, SceneObject&, SceneObject& m) {
         m.GetComponent<BoxCollider>()->SetEnabled(false);
       },
       {"exit Mover"},
       {"exit Zone"}},
      {"mover deactivated",
       [](Engine&, SceneObject&, SceneObject& m) { m.SetActive(false); },
       {"exit Mover"},
       {}},
      {"mover's parent deactivated",
       [](Engine&, SceneObject&, SceneObject& m) { m.parent()->SetActive(false); },
       {"exit Mover"},
       {}},
      {"zone deactivated",
       [](Engine&, SceneObject& z, SceneObject&) { z.SetActive(false); },
       {},
       {"exit Zone"}},
      // Removal waits for the end of the frame, so one more step sees the mover inside; after
      // that it is gone and nothing is told about it.
      {"mover removed",
       [](Engine& e, SceneObject&, SceneObject& m) { e.Remove(m); },
       {"stay Mover"},
       {}},
  };
  struct Run {
    SceneObject* zone;
    SceneObject* mover;
    HookLog* zoneLog;
    // A Ref, not a pointer, because one case removes the mover and its log with it; the Ref then
    // gives null and the mover's side is not compared.
    Ref<HookLog> moverLog;
  };
  std::vector<Run> runs;
  float z = 0;
  for (size_t i = 0; i < std::size(cases); ++i, z += 10) {
    SceneObject& zone = Box("Zone", Vec3(0, 0, z), Vec3(1.0f), true).object();
    SceneObject& carrier = engine.CreateObject("Carrier");
    SceneObject& mover = Box("Mover", Vec3(0, 0, z), Vec3(1.0f), false, &carrier).object();
    // With a kinematic body on the mover the pair is reported although nothing moves, unlike the
    // zone and crate without bodies in CollidersThatStayPutRaiseNothing.
    mover.AddComponent<Rigidbody>().isKinematic = true;
    runs.push_back({&zone, &mover, &zone.AddComponent<HookLog>(),
                    Ref<HookLog>(&mover.AddComponent<HookLog>())});
  }
  Steps(2);
  for (Run& run : runs)
    ASSERT_EQ(run.zoneLog->lines, (std::vector<std::string>{"enter Mover", "stay Mover"}));

  for (size_t i = 0; i < runs.size(); ++i) cases[i].leave(engine, *runs[i].zone, *runs[i].mover);
  // More than one step, so that an exit raised twice or a stay after leaving would show up.
  Steps(3);
  // Drops the enter and the stay that both sides logged before the change. The mover's log is not
  // checked for them beforehand, but it must hold at least two lines for this.
  auto after = [](const std::vector<std::string>& lines) {
    return std::vector<std::string>(lines.begin() + 2, lines.end());
  };
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    EXPECT_EQ(after(runs[i].zoneLog->lines), cases[i].zoneAfter);
    if (HookLog* moverLog = runs[i].moverLog.get()) {
      EXPECT_EQ(after(moverLog->lines), cases[i].moverAfter);
    }
  }
}

}  // namespace
}  // namespace outbreak
