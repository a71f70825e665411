// The mission progress zone and the clear-the-area controller.
#include "platform/kit/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "scripting/level_controller.h"
#include "scripting/mission_progression.h"
#include "tests/scripting/chain_scene.h"

namespace outbreak {
namespace {

// Shared set-up for tests of the progress zone. Zone has to be called after Build, which supplies
// the scene and the manager, and before Start, so that the zone starts with its fields set.
class MissionZoneTest : public ChainScene {
 protected:
  // A zone 20 m to the side of the chain, guarding checkpoint 0's step.
  MissionProgression& Zone(float wait) {
    SceneObject& z = engine.CreateObject("Zone", scene);
    // The checkpoints lie along x = 0, so a player in the zone touches none of them.
    z.transform.localPosition = Vec3(20, 0, 0);
    auto& box = z.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = Vec3(4.0f);
    auto& zone = z.AddComponent<MissionProgression>();
    zone.wait = wait;
    zone.CheckPointManager = Ref<CheckpointManager>(manager);
    // Left switched on here; the zone is expected to hide it at the start and show it on
    // completion.
    SceneObject& reward = engine.CreateObject("Reward", scene);
    zone.GivenEntitiy = Ref<SceneObject>(&reward);
    return zone;
  }
  bool Panel() const { return gsm->OnStayMissionPanal->activeSelf(); }
  static int Stored() { return Prefs::GetInt(keys::LastProgression); }
};

TEST_F(MissionZoneTest, HoldingTheZoneAtHalfSecondStepsCompletesItAfterFiftySeconds) {
  Build(2);
  MissionProgression& zone = Zone(0.5f);
  // The checkpoint before the zone waits for the bar instead of moving the chain.
  checkpoints[0]->cutSceneOption = CutSceneOption::Non_Trigger_Show_Text_Only;
  checkpoints[0]->UseProgreessionBar = true;
  Start();
  checkpoints[0]->object().SetActive(true);
  Frames(1);
  EXPECT_EQ(manager->currentCheckpoint, 0);
  EXPECT_FALSE(zone.GivenEntitiy->activeSelf());

  MoveTo(zone.object());
  // One step takes 0.5 s. The bar stands at 98 after 49.9 s, the last value that leaves the zone
  // open; the next step falls within the following 0.2 s, takes it above 98 and completes the
  // zone.
  RunFor(49.9);
  EXPECT_TRUE(Panel());
  EXPECT_EQ(zone.CurrentProgression, 98);
  EXPECT_FLOAT_EQ(bar->value(), 98);
  EXPECT_TRUE(zone.object().activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(zone.object().activeSelf());
  EXPECT_TRUE(zone.GivenEntitiy->activeSelf());
  EXPECT_EQ(manager->currentCheckpoint, 1) << "the zone lets the chain take its step";
  EXPECT_TRUE(checkpoints[1]->object().activeSelf());
  // Completion clears up after itself: the hold on the chain, the stored step, the bar, the panel
  // and the repeating call are all back to their resting state, so nothing goes on counting.
  EXPECT_FALSE(CheckpointManager::UseProgression);
  EXPECT_EQ(Stored(), 0);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_FALSE(Panel());
  EXPECT_FALSE(zone.IsCallPending("ProgressIncrement"));
}

TEST_F(MissionZoneTest, LeavingStoresTheStepWhileTheStepsGoOnAndARestartResumes) {
  Build(1);
  MissionProgression& zone = Zone(0.5f);
  Start();
  MoveTo(zone.object());
  // Forty steps of 0.5 s need about 20 s, so the limit of 30 s leaves room. The test stops here if
  // 40 is not reached, as the later numbers build on it.
  ASSERT_TRUE(RunUntil([&] { return zone.CurrentProgression == 40; }, 30));
  MoveAway();
  Frames(2);
  EXPECT_EQ(Stored(), 40);
  EXPECT_FALSE(zone.CallSent);
  // Ten more steps of 0.5 s, from 40 to 50. The stored value stays at the 40 of the moment the
  // player left, which is where the new zone resumes below.
  RunFor(5);
  EXPECT_EQ(zone.CurrentProgression, 50) << "the bar keeps filling while the player is away";
  EXPECT_TRUE(zone.CallSent);
  EXPECT_TRUE(zone.object().activeSelf()) << "it completes only while someone stays";

  // The level again: a new zone starts from the stored step, the bar from 0.
  engine.Remove(*scene);
  Frames(1);
  // Build appends to this list, so the removed checkpoint must go first.
  checkpoints.clear();
  Build(1);
  MissionProgression& again = Zone(0.5f);
  Start();
  EXPECT_EQ(again.CurrentProgression, 40);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_EQ(Stored(), 40);
}

TEST_F(MissionZoneTest, RestoredProgressAbove98ResetsTheStoreAndCompletesForAnyCollider) {
  // Written before Start, because the zone restores its step when it starts.
  Prefs::SetInt(keys::LastProgression, 99);
  Build(2);
  MissionProgression& zone = Zone(0.5f);
  Start();
  EXPECT_EQ(Stored(), 0);
  // Only the store is reset; the zone itself keeps 99 and is ready to complete at the next entry.
  EXPECT_EQ(zone.CurrentProgression, 99);
  companion->transform.SetPosition(zone.transform().position());
  Frames(2);
  EXPECT_FALSE(zone.object().activeSelf());
  EXPECT_FALSE(Panel()) << "the companion never shows the panel";
  EXPECT_EQ(manager->currentCheckpoint, 1);
}

TEST_F(MissionZoneTest, ABarShorterThanTheRestoredProgressNeverStartsStepping) {
  Prefs::SetInt(keys::LastProgression, 40);
  Build(1);
  MissionProgression& zone = Zone(0.5f);
  Start();
  // Shortened below the restored 40, so there is no room for a step. Otherwise 5 s would bring ten
  // of them, to 50.
  bar->maxValue = 30;
  MoveTo(zone.object());
  RunFor(5);
  EXPECT_TRUE(Panel());
  EXPECT_FALSE(zone.CallSent);
  EXPECT_EQ(zone.CurrentProgression, 40);
}

// Shared set-up for tests of the area controller, again to be used between Build and Start.
class AreaControllerTest : public ChainScene {
 protected:
  levelController& Controller() {
    SceneObject& o = engine.CreateObject("Area", scene);
    auto& area = o.AddComponent<levelController>();
    SceneObject& next = engine.CreateObject("NextObjective", scene);
    next.SetActive(false);
    SceneObject& arrows = engine.CreateObject("Arrows", scene);
    arrows.SetActive(false);
    // The camera stays on, as it is to go off by itself after 5 s, whereas the objective and
    // arrows start hidden to be revealed later.
    SceneObject& camera = engine.CreateObject("OpeningCamera", scene);
    SceneObject& gate = engine.CreateObject("Gate", scene);
    // The disabled animator stands for the closed gate; opening it means enabling the component.
    gate.AddComponent<Animator>().SetEnabled(false);
    area.EnableObjectAfterAllKills = Ref<SceneObject>(&next);
    area.Arrows = Ref<SceneObject>(&arrows);
    area.Camera = Ref<SceneObject>(&camera);
    area.DoortoOpen = Ref<SceneObject>(&gate);
    area.TimeToEnable = 2;
    return area;
  }
  SceneObject& Enemy(const std::string& name) {
    SceneObject& e = engine.CreateObject(name, scene);
    // The tag marks the object as an enemy for the controller's count.
    e.tag = "Enemies";
    return e;
  }
};

TEST_F(AreaControllerTest, AnAreaWithoutEnemiesCompletesTheLevelAtOnce) {
  Build(0);
  levelController& area = Controller();
  area.WantToLevelCompleteAfterAllEnemyKills = true;
  // Shown first, so that the completion can be seen to hide it. It is a slot of level 0 although
  // Start runs level 3 here.
  Slot(0, 5).SetActive(true);
  Start();
  EXPECT_TRUE(LevelCompleted()) << "on the first frame";
  EXPECT_FALSE(Slot(0, 5).activeSelf());
  EXPECT_FALSE(area.levelCompleted);
  Frames(3);
  // Three more frames with no enemies must not complete the level again.
  EXPECT_EQ(LogCount("Level Complete Called"), 1);
}

TEST_F(AreaControllerTest, ClearingTheAreaRevealsTheNextObjectiveAfterItsDelay) {
  Build(0);
  levelController& area = Controller();
  SceneObject& a = Enemy("Zombie A");
  SceneObject& b = Enemy("Zombie B");
  // An inactive enemy is not counted, so the count below is 2 and not 3.
  Enemy("Zombie C").SetActive(false);
  Start();
  Frames(1);
  EXPECT_EQ(area.killEmenmiesBylevels, 2);
  // Switching an enemy off and removing it both count as a kill.
  a.SetActive(false);
  engine.Remove(b);
  Frames(2);
  EXPECT_EQ(area.killEmenmiesBylevels, 0);
  EXPECT_EQ(LogCount("Level Complete Called"), 1);
  // The controller was not asked to end the level, so clearing the area only starts the 2 s delay
  // of TimeToEnable.
  EXPECT_FALSE(LevelCompleted());
  RunFor(1.9);
  EXPECT_FALSE(area.EnableObjectAfterAllKills->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(area.EnableObjectAfterAllKills->activeSelf());
  EXPECT_TRUE(area.Arrows->activeSelf());
  EXPECT_TRUE(area.Camera->activeSelf());
  // Four frames and 2.1 s have passed, so this run ends at about 5.17 s, just after the camera's 5
  // s.
  RunFor(3);
  EXPECT_FALSE(area.Camera->activeSelf()) << "the opening camera goes off 5 s after the start";
}

TEST_F(AreaControllerTest, TheGateOpensAndEndsTheLevelThreeSecondsLater) {
  Build(0);
  levelController& area = Controller();
  // The enemy stays alive, so the area is never cleared and only the gate can end the level.
  Enemy("Zombie");
  Start();
  // Shown by hand, so that TriggerGate can be seen to hide it.
  area.EnableObjectAfterAllKills->SetActive(true);
  area.TriggerGate();
  EXPECT_TRUE(area.DoortoOpen->GetComponent<Animator>()->enabled());
  EXPECT_FALSE(area.EnableObjectAfterAllKills->activeSelf());
  RunFor(2.9);
  EXPECT_FALSE(LevelCompleted());
  RunFor(0.2);
  EXPECT_TRUE(LevelCompleted()) << "even with enemies left and the frame check still armed";
}

}  // namespace
}  // namespace outbreak
