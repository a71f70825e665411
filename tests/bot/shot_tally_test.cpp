// The bot's count of shots and head-shots: a head-shot is a gunshot of the player's that struck
// a head zone, so there are never more of them than shots.
#include <gtest/gtest.h>

#include "bot/shot_tally.h"
#include "platform/kit/actor.h"
#include "platform/kit/gun.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class ShotTallyTest : public LaunchFixture {
 protected:
  SceneObject& player = engine.CreateObject("Player");
  Actor& shooter = player.AddComponent<Actor>();
  Gun& gun = engine.CreateObject("Gun", &player).AddComponent<Gun>();
  SceneObject& head = engine.CreateObject("Head");
  SceneObject& torso = engine.CreateObject("Torso");
  ShotTally tally;

  void SetUp() override { head.tag = "HeadShot"; }

  Hit On(SceneObject& zone, HitType type = HitType::Rifle) {
    Hit hit;
    hit.Attacker = &shooter;
    hit.Target = &zone;
    hit.Type = type;
    return hit;
  }
  // One frame: the bullets it spent, and the hits it delivered.
  void Frame(int spent, std::initializer_list<Hit> hits, bool headShotsCount = true) {
    gun.LoadedBullets -= spent;
    for (const Hit& hit : hits) tally.OnHit(hit, player, headShotsCount);
    tally.Observe(&gun);
  }
};

TEST_F(ShotTallyTest, CountsGunshotsOnAHeadAndNothingElse) {
  tally.Observe(&gun);
  Frame(2, {On(head), On(torso)});
  EXPECT_EQ(tally.shots(), 2);
  EXPECT_EQ(tally.headShots(), 1);
  // The blade and a blast on a head are no shots; a foe's shot is not the player's.
  Hit foes = On(head);
  foes.Attacker = {};
  Frame(0, {On(head, HitType::Machete), On(head, HitType::Explosion), foes});
  EXPECT_EQ(tally.shots(), 2);
  EXPECT_EQ(tally.headShots(), 1);
  // On a level where head-shots do not count, a shot on the head is only a shot.
  Frame(1, {On(head)}, false);
  EXPECT_EQ(tally.shots(), 3);
  EXPECT_EQ(tally.headShots(), 1);
}

TEST_F(ShotTallyTest, AReloadFiresNothingAndAPickupHidesNoShotThatLanded) {
  tally.Observe(&gun);
  gun.LoadedBullets = 0;
  tally.Observe(&gun);
  const int before = tally.shots();
  ASSERT_TRUE(gun.Reload());
  tally.Observe(&gun);
  EXPECT_EQ(tally.shots(), before);
  // A frame that fired twice, once on a head, while a pickup brought 30 bullets.
  gun.BulletInventory += 30;
  Frame(2, {On(head)});
  EXPECT_EQ(tally.shots(), before + 1);
  EXPECT_EQ(tally.headShots(), 1);
  EXPECT_LE(tally.headShots(), tally.shots());
}

}  // namespace
}  // namespace outbreak
