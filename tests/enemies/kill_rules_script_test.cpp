/*
 * Sets off single kills and checks what a level's script does at the count that matters: an object
 * switched on at 2 on level 0 and at 25 on level 16, a pending level-complete call at 28 on level
 * 3. Each test picks its level, runs a frame, then puts the shared kill counter one short and
 * kills one zombie.
 */
#include "enemies/character_health.h"
#include "scripting/checkpoint_enable.h"
#include "scripting/checkpoint_manager.h"
#include "scripting/level_controller.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {
namespace {

// The kill counts that move a level's script on reach the script's own pieces: the opening of
// the first level, the checkpoint switch of level 16 and the area controller elsewhere.
class KillRulesReachTheScript : public EnemiesFixture {
 protected:
  void KillAsDeath(int death, SceneObject& zombie) {
    // One less than the wanted number, so that this kill is the one that reaches it: for 25 the
    // counter is set to 24.
    CharacterHealth::totalKilledEnemies = death - 1;
    Kill(zombie);
  }
  SceneObject& Hidden(const char* name) {
    SceneObject& o = engine.CreateObject(name);
    o.SetActive(false);
    return o;
  }
};

TEST_F(KillRulesReachTheScript, TheSecondDeathOfTheFirstLevelOpensItsFirstCheckpoint) {
  Level(0);
  SceneObject& first = Hidden("Checkpoint 0");
  auto& chain = engine.CreateObject("Checkpoints").AddComponent<CheckpointManager>();
  chain.checkpoints.push_back(Ref<SceneObject>(&first));
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Frames(1);
  // Switched off again after the frame, so that the check at the end can only pass through the
  // kill.
  first.SetActive(false);
  KillAsDeath(2, zombie);
  EXPECT_TRUE(first.activeSelf());
}

TEST_F(KillRulesReachTheScript, The25thDeathOfLevel16SwitchesItsCheckpointOn) {
  Level(16);
  SceneObject& exit = Hidden("Exit");
  engine.CreateObject("Switch").AddComponent<checkpointEnable>().checkpoint = Ref<SceneObject>(&exit);
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Frames(1);
  KillAsDeath(25, zombie);
  EXPECT_TRUE(exit.activeSelf());
}

TEST_F(KillRulesReachTheScript, The28thDeathCompletesTheAreaAndDisarmsItsController) {
  Level(3);
  GameStateManager& gsm = Coordinator();
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Frames(1);
  auto& area = engine.CreateObject("Area").AddComponent<levelController>();
  area.WantToLevelCompleteAfterAllEnemyKills = true;
  KillAsDeath(28, zombie);
  // The area's own flag reads false here, so the coordinator's waiting call is what shows that the
  // 28th death got through.
  EXPECT_FALSE(area.levelCompleted);
  EXPECT_TRUE(gsm.IsCallPending("LevelCompleteSecond"));
}

}  // namespace
}  // namespace outbreak
