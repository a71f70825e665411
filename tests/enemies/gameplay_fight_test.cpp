// A fight in the real gameplay scene of assets/: a zombie taken out of the level's pool, as a
// wave hands it out, is shot in the head until it falls, and pays, shows its notices and drops
// its pickup out of the same pool.
#include "enemies/character_health.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/third_person_input.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/text.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {
namespace {

class GameplayFightTest : public EnemiesFixture {
 protected:
  void SetUp() override {
    SceneFiles::Install(OUTBREAK_GAME_ASSETS);
    Level(2);
    engine.LoadScene("GamePlay");
    Frames(3);
  }
  NavWorld navigation;
};

TEST_F(GameplayFightTest, AZombieFromThePoolPaysPerHitAndHeadShotAndDropsItsPickup) {
  ObjectPool* pool = ObjectPool::instance;
  GameStateManager* gsm = GameStateManager::instance;
  ASSERT_TRUE(pool && gsm && gsm->currentPlayer);
  // The shots here are the test's own.
  gsm->currentPlayer->GetComponent<ThirdPersonInput>()->AutoShoot = false;
  const size_t coins = pool->pooledObjects[2].size();
  SceneObject* zombie = pool->GetObjectForType(
      "Zombie", true, gsm->currentPlayer->transform.position() + Vec3(0, 0, 3));
  ASSERT_TRUE(zombie);
  Frames(1);
  auto* health = zombie->GetComponent<CharacterHealth>();
  EXPECT_EQ(health->MaxHealth, 160);
  const int cash = Cash();

  // Level 2: a gun does 40 a shot and the head zone doubles it, so two head-shots fell it.
  SceneObject* head = zombie->Find("Head");
  for (int shot = 0; shot < 2; ++shot) {
    Hit hit;
    hit.Damage = 40;
    hit.Target = Ref<SceneObject>(head);
    head->Send("OnHit", hit);
  }
  EXPECT_FALSE(zombie->GetComponent<CharacterMotor>()->isAlive);
  const int reward = Cash() - cash - 2 * (10 + 50);
  EXPECT_GE(reward, 5);
  EXPECT_LE(reward, 9);
  EXPECT_TRUE(gsm->MoneyADDTextPanal->activeSelf());
  EXPECT_EQ(gsm->MoneyText->text, "+ " + std::to_string(reward));
  EXPECT_TRUE(gsm->HeadShoot->activeSelf());
  EXPECT_EQ(pool->pooledObjects[2].size(), coins - 1);
  SceneObject* coin = engine.FindPath("/MoneyReward");
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->activeInHierarchy());
}

}  // namespace
}  // namespace outbreak
