/*
 * Checks how a chain of checkpoints steps, waits, shows texts, releases enemies and plays a
 * cut-scene. A test builds the chain, sets fields on the checkpoints, calls Start, then advances
 * game time and compares active flags, the manager's index and the log. Deadlines are bracketed by
 * a check shortly before and one shortly after, so a changed delay in the scripts fails one of the
 * two. UseProgression and ForOtherObject are static members of CheckpointManager, so they are set
 * on the class and not on one manager.
 */
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "scripting/checkpoint_enable.h"
#include "tests/scripting/chain_scene.h"

namespace outbreak {
namespace {

class CheckpointChainTest : public ChainScene {
 protected:
  // Reads the fixture's own list without a range check, so i must be below the count given to
  // Build.
  SceneObject& At(int i) const { return checkpoints[i]->object(); }
};

TEST_F(CheckpointChainTest, AdvanceTakesOneStepAndReAimsTheArrowsTheFlagsAsk) {
  Build(3);
  Start();
  // The companion is in play for all the cases, so an unaimed companion arrow is due to the flags
  // and not to the game mode.
  gsm->gamePlayType = GamePlayType::PlayerWithCompanion;
  gsm->InstenceSpawnCompanion = true;
  struct Case {
    bool useProgression, forOtherObject;
    int step;
    bool logged, playerAimed, companionAimed;
  };
  // UseProgression alone holds the chain at 0. ForOtherObject overrides the hold, as in the third
  // row, where the chain steps to 1 and only the player's arrow is aimed. With both flags off the
  // chain steps and both arrows turn to checkpoint 1.
  const Case cases[] = {
      {false, false, 1, false, true, true},
      {false, true, 1, false, false, false},
      {true, true, 1, true, true, false},
      {true, false, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "UseProgression " << c.useProgression
                                      << ", ForOtherObject " << c.forOtherObject);
    // One case leaves its index, aims and log lines behind, so they are put back before the next;
    // otherwise an old aim at checkpoint 1 would pass for a new one.
    manager->currentCheckpoint = 0;
    playerArrow->Destination = {};
    companionArrow->Destination = {};
    Log::Clear();
    CheckpointManager::UseProgression = c.useProgression;
    CheckpointManager::ForOtherObject = c.forOtherObject;
    manager->NextCheckpoint();
    EXPECT_EQ(manager->currentCheckpoint, c.step);
    EXPECT_FALSE(CheckpointManager::ForOtherObject) << "the advance consumes the flag";
    EXPECT_EQ(LogCount("ChechPoint Changed"), c.logged ? 1 : 0);
    // An emptied Destination differs from checkpoint 1, so it counts as not aimed.
    EXPECT_EQ(playerArrow->Destination.get() == &At(1), c.playerAimed);
    EXPECT_EQ(companionArrow->Destination.get() == &At(1), c.companionAimed);
    if (c.step == 1) {
      EXPECT_TRUE(At(1).activeSelf());
      EXPECT_FALSE(At(0).activeSelf());
    }
  }
}

// Each step starts a wait of 3 s, after which the current checkpoint is shown again. The checks at
// 2.9 s and 3.1 s enclose its end.
TEST_F(CheckpointChainTest, ReShowActivatesTheCheckpointCurrentWhenItsWaitEnds) {
  Build(4);
  Start();
  CheckpointManager::UseProgression = false;
  manager->NextCheckpoint();
  At(1).SetActive(false);  // a current checkpoint that switched itself off comes back
  RunFor(2.9);
  EXPECT_FALSE(At(1).activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(At(1).activeSelf());

  manager->NextCheckpoint();  // to 2
  RunFor(1);
  manager->NextCheckpoint();  // to 3, before the first re-show is due
  At(3).SetActive(false);
  // The step to 2 was 1 s ago, so 3.1 s after it the first wait has ended while the one from the
  // step to 3 still has 0.9 s to go. Checkpoint 3 therefore comes back through the wait that began
  // for 2.
  RunFor(2.1);
  EXPECT_TRUE(At(3).activeSelf()) << "the index is read when the wait ends";
  EXPECT_FALSE(At(2).activeSelf());

  // Past the end of the chain nothing is shown and nothing is aimed at.
  manager->NextCheckpoint();
  manager->NextCheckpoint();
  // Long enough for the wait still open from the step to 3 and for the two just started.
  RunFor(3.1);
  // The index is not held to the chain's length: two steps from 3 give 5 in a chain of four.
  EXPECT_EQ(manager->currentCheckpoint, 5);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(At(i).activeSelf()) << i;
}

TEST_F(CheckpointChainTest, LevelZeroOpeningRunsOnceOnTheSecondKillOfLevelZero) {
  Build(2);
  SceneObject& arrow = engine.CreateObject("ArrowDisplay", scene);
  arrow.SetActive(false);
  SceneObject& door = engine.CreateObject("Door", scene);
  auto& doorBox = door.AddComponent<BoxCollider>();
  doorBox.isTrigger = true;
  doorBox.SetEnabled(false);
  manager->arrow = Ref<SceneObject>(&arrow);
  manager->dooropen = Ref<SceneObject>(&door);
  Start(0);
  // Shown beforehand, so that the opening can be seen to hide it and put slot 2 in its place.
  Slot(0, 1).SetActive(true);

  struct Case {
    int level, total;
    bool opens;
  };
  // The order matters. The first three rows miss on the level or on the total and must leave the
  // opening pending; the fourth uses it up, so the same input in the fifth does nothing.
  const Case cases[] = {{1, 2, false}, {0, 3, false}, {0, 1, false}, {0, 2, true}, {0, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", total " << c.total);
    // Hidden again each time, so that an active checkpoint 0 can only come from this call.
    At(0).SetActive(false);
    Prefs::SetInt(keys::CurrentSelectedLevel, c.level);
    manager->yes(c.total);
    EXPECT_EQ(At(0).activeSelf(), c.opens);
    if (c.opens) {
      EXPECT_FALSE(Slot(0, 1).activeSelf());
      EXPECT_TRUE(Slot(0, 2).activeSelf());
      EXPECT_TRUE(arrow.activeSelf());
      EXPECT_TRUE(doorBox.enabled());
      EXPECT_FALSE(manager->openingPending);
    }
  }

  // A level 0 whose chain is empty says so instead of reaching past its end.
  manager->checkpoints.clear();
  // The fourth case used the opening up, so it is armed again to reach the empty chain. The stored
  // level is still 0 from the last case.
  manager->openingPending = true;
  manager->yes(2);
  EXPECT_TRUE(Logged("CheckpointManager: no first checkpoint to open the level with"));
  EXPECT_FALSE(manager->openingPending);
}

TEST_F(CheckpointChainTest, LevelEndCompletesThreeSecondsAfterTheTextThenAdvances) {
  for (CutSceneOption option :
       {CutSceneOption::Non_Trigger_Show_Text_Only, CutSceneOption::Trigger_Show_Text_Only}) {
    SCOPED_TRACE(static_cast<int>(option));
    Build(2);
    checkpoints[0]->cutSceneOption = option;
    checkpoints[0]->levelEnd = true;
    checkpoints[0]->showMissionText = true;
    checkpoints[0]->missionText = "Reach the gate";
    // With this flag on, a plain NextCheckpoint stays where it is, so the index of 1 below shows
    // that the level's end gets past the hold.
    CheckpointManager::UseProgression = true;
    Start();
    At(0).SetActive(true);
    // The trigger option waits for the player to enter; the other starts as soon as the checkpoint
    // is shown. From there both follow the same times.
    if (option == CutSceneOption::Trigger_Show_Text_Only) MoveTo(At(0));
    RunFor(0.1);
    checkpoints[0]->UseProgreessionBar = false;  // read when the sequence ends
    // This makes 2.95 s since the text and the next run 3.05 s, on either side of the 3 s delay.
    RunFor(2.85);
    EXPECT_FALSE(LevelCompleted());
    EXPECT_EQ(manager->currentCheckpoint, 0);
    RunFor(0.1);
    EXPECT_TRUE(LevelCompleted());
    EXPECT_EQ(manager->currentCheckpoint, 1);
    EXPECT_FALSE(At(0).activeSelf());
    EXPECT_TRUE(At(1).activeSelf());
    // The second option gets a fresh scene. The removal is given a frame, and the list is emptied
    // because Build appends to it: otherwise checkpoints[0] would still be the removed one.
    engine.Remove(*scene);
    Frames(1);
    checkpoints.clear();
  }
}

// Checkpoint 0 releases its wave about 2 s after the player enters and steps the chain about 2 s
// later. Checkpoint 1 needs no entry and has 1 s waits.
TEST_F(CheckpointChainTest, EnemyReleaseWaitsTwiceAndAdvancesEvenWithoutAManager) {
  Build(3);
  SceneObject& wave = engine.CreateObject("ZombieWaveManager", scene);
  checkpoints[0]->cutSceneOption = CutSceneOption::Trigger_Spawn_Enemy;
  checkpoints[0]->EnemySpawnManager = Ref<SceneObject>(&wave);
  checkpoints[1]->cutSceneOption = CutSceneOption::Non_Trigger_Spawn_Enemy;
  checkpoints[1]->EnableTime = 1;
  CheckpointManager::UseProgression = false;
  Start();
  At(0).SetActive(true);
  Frames(1);
  EXPECT_FALSE(wave.activeSelf()) << "kept inactive until released";
  MoveTo(At(0));
  RunFor(1.9);
  EXPECT_FALSE(wave.activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(wave.activeSelf());
  EXPECT_EQ(manager->currentCheckpoint, 0);
  EXPECT_TRUE(At(0).activeSelf()) << "the checkpoint stays until the release ends";
  RunFor(2);
  EXPECT_EQ(manager->currentCheckpoint, 1);
  EXPECT_FALSE(At(0).activeSelf());

  // The next one acts at once when the chain shows it; it has no wave manager to release.
  Log::Clear();
  // Checkpoint 1 was shown about 0.1 s before this run, so its first wait of 1 s ends within it.
  // The absent wave manager is logged once, and the second wait still leads to the step.
  RunFor(1.05);
  EXPECT_EQ(LogCount("Enemy Manager Not Assign"), 1);
  RunFor(1);
  EXPECT_EQ(manager->currentCheckpoint, 2);
}

TEST_F(CheckpointChainTest, CutSceneEndsWithTheDelayedCallsAndResumesByName) {
  Build(2);
  SceneObject& cam = engine.CreateObject("CutSceneCam", scene);
  SceneObject& path = engine.CreateObject("CutSceneCamPath", scene);
  cam.SetActive(false);
  path.SetActive(false);
  checkpoints[0]->CutSceneCam = Ref<SceneObject>(&cam);
  checkpoints[0]->CutSceneCamPath = Ref<SceneObject>(&path);
  Start();
  At(0).SetActive(true);
  Frames(1);
  MoveTo(At(0));
  // The entry is heard at a physics step, so the cut-scene is not expected in the same instant as
  // the move.
  Frames(2);
  EXPECT_TRUE(cam.activeSelf());
  EXPECT_TRUE(path.activeSelf());
  EXPECT_FALSE(gsm->GameControlPanal->activeSelf());
  EXPECT_EQ(manager->currentCheckpoint, 0) << "a cut-scene holds the chain";

  // The three frames since the checkpoint was shown add 0.05 s, so the checks fall at 14.85, 15.05
  // and 15.55 s, around the calls due at 15 and 15.5 s.
  RunFor(14.8);
  EXPECT_FALSE(Slot(0, 0).activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(Slot(0, 0).activeSelf()) << "\"show\" 15 s after the checkpoint started";
  RunFor(0.5);
  EXPECT_FALSE(Slot(0, 0).activeSelf());
  EXPECT_TRUE(Slot(0, 1).activeSelf());
  EXPECT_FALSE(cam.activeSelf()) << "\"Delayyes\" 15.5 s after the start";
  EXPECT_TRUE(gsm->GameControlPanal->activeSelf());
  EXPECT_TRUE(path.activeSelf());

  CheckpointManager::UseProgression = true;
  checkpoints[0]->NextPointHaveNoFuntion = true;
  // An assertion that stops the test, because the checks after it mean nothing if the call reached
  // no one.
  ASSERT_EQ(At(0).Send("WaitForResume"), 1) << "reached by name from the scene data";
  EXPECT_EQ(manager->currentCheckpoint, 1);
  EXPECT_FALSE(path.activeSelf());
  EXPECT_TRUE(gsm->PCameraClone->activeSelf());
  EXPECT_FALSE(At(0).activeSelf());
  EXPECT_TRUE(At(1).activeSelf());
}

TEST_F(CheckpointChainTest, OtherObjectAndDoorCheckpointsStepOnEntryAndIgnoreOthers) {
  Build(3);
  SceneObject& enemies = engine.CreateObject("ActiveEnemies", scene);
  enemies.SetActive(false);
  manager->ActiveEnemies = Ref<SceneObject>(&enemies);
  checkpoints[0]->cutSceneOption = CutSceneOption::Trigger_Other_Object;
  checkpoints[1]->cutSceneOption = CutSceneOption::Non_Trigger_Cut_Scene;
  CheckpointManager::UseProgression = true;  // these steps are forced
  Start(0);
  At(0).SetActive(true);
  Frames(1);
  companion->transform.SetPosition(At(0).transform.position());
  // The companion stands in the trigger for longer than the player needs below, so the unchanged
  // index is not a matter of too little time.
  Frames(3);
  EXPECT_EQ(manager->currentCheckpoint, 0) << "only the player sets a checkpoint off";

  MoveTo(At(0));
  Frames(2);
  EXPECT_EQ(manager->currentCheckpoint, 1);
  EXPECT_FALSE(At(0).activeSelf());
  Slot(0, 0).SetActive(true);
  // The beat swaps slot 0 for slot 1 about 5 s after the entry.
  RunFor(5.05);
  EXPECT_FALSE(Slot(0, 0).activeSelf()) << "level 0's text beat";
  EXPECT_TRUE(Slot(0, 1).activeSelf());

  // Switched on by hand, so that its being hidden at the second checkpoint can be seen.
  Slot(0, 2).SetActive(true);
  MoveTo(At(1));
  Frames(2);
  EXPECT_TRUE(enemies.activeSelf());
  EXPECT_FALSE(Slot(0, 2).activeSelf());
  EXPECT_EQ(manager->currentCheckpoint, 2);
  EXPECT_TRUE(At(2).activeSelf());
}

TEST_F(CheckpointChainTest, CheckpointEnableShowsItsCheckpoint) {
  Build(2);
  SceneObject& holder = engine.CreateObject("Enabler", scene);
  auto& enabler = holder.AddComponent<checkpointEnable>();
  enabler.checkpoint = Ref<SceneObject>(&At(1));
  Start();
  // The component has put itself in the static `instance` by the end of Start, but shows nothing
  // until it is called.
  EXPECT_EQ(checkpointEnable::instance, &enabler);
  EXPECT_FALSE(At(1).activeSelf());
  enabler.EnableCheckpoint();
  EXPECT_TRUE(At(1).activeSelf());
}

TEST_F(CheckpointChainTest, ArrowTurnsTowardItsDestinationAndReportsTheTruncatedDistance) {
  Build(1);
  Start();
  // A marker that no distance could produce, so any write to the text would show.
  gsm->DistenceText->text = "-";
  const Quat before = playerArrow->transform().rotation();
  RunFor(0.5);
  EXPECT_EQ(gsm->DistenceText->text, "-") << "no destination, nothing to do";
  EXPECT_EQ(playerArrow->transform().rotation(), before);

  SceneObject& goal = engine.CreateObject("Goal", scene);
  const Vec3 from = playerArrow->transform().position();
  // The goal lies level with the arrow, so the distance is 12.9 exactly along x. The text is cut
  // to "12m"; rounding would give 13.
  goal.transform.SetPosition(from + Vec3(12.9f, 0, 0));
  playerArrow->Destination = Ref<SceneObject>(&goal);
  Frames(1);
  EXPECT_EQ(gsm->DistenceText->text, "12m");
  RunFor(2);
  // The turn is gradual, hence the 2 s. A forward x above 0.99 means within about 8 degrees of the
  // goal's direction.
  EXPECT_GT(playerArrow->transform().forward().x, 0.99f);
}

}  // namespace
}  // namespace outbreak
