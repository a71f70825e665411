/*
 * Checks what a player collects in a fight: pooled rewards, the ammo station and the button that
 * swaps guns. A reward falls as a physics body, becomes a still trigger once down, and returns to
 * its pool when it is picked up or its time runs out. The station reacts to a player standing in
 * its trigger zone, fills the slot that belongs to the selected gun index and shows this in a
 * panel, a bar and a label. Button and station meet in the gun selection, which one writes and the
 * other reads.
 */
#include "enemies/ammo_fill.h"
#include "enemies/rewards_health.h"
#include "enemies/rewards_money.h"
#include "enemies/weapon_switch.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/gun.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "profile/prefs_manager.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {
namespace {

class PickupsTest : public EnemiesFixture {
 protected:
  // A reward dropped from the pool at `at`, and the frames until it lies on the floor.
  SceneObject* Drop(ObjectPool& pool, const char* name, Vec3 at) {
    SceneObject* reward = pool.GetObjectForType(name, true, at);
    EXPECT_TRUE(reward);
    // The collider turning into a trigger is the sign of landing. At ordinary gravity a fall of 1
    // m takes under half a second, so three seconds are ample.
    EXPECT_TRUE(RunUntil([&] { return reward->GetComponent<SphereCollider>()->isTrigger; }, 3));
    return reward;
  }
};

TEST_F(PickupsTest, ARewardLandsOnTheFloorAndGoesBackToThePool15sLater) {
  Floor();
  ObjectPool& pool = Pool({&RewardTemplate<RewardsMoney>("Coin")}, {1});
  Frames(1);
  SceneObject* coin = Drop(pool, "Coin", Vec3(0, 1, 0));
  auto* body = coin->GetComponent<Rigidbody>();
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  // Measured from the landing that Drop waited for: still out at 14.9 s, back by 15.1 s.
  RunFor(14.9);
  EXPECT_TRUE(coin->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(coin->activeSelf());
  ASSERT_EQ(pool.pooledObjects[0].size(), 1u);

  // Out of the pool again, it falls again and lands again.
  SceneObject* again = Drop(pool, "Coin", Vec3(2, 1, 0));
  // The pool holds a single copy, so the same object must come out again with its landed state
  // undone.
  EXPECT_EQ(again, coin);
  EXPECT_LT(again->transform.position().y, 0.5f);
}

TEST_F(PickupsTest, AHealthRewardPickedUpAfterLandingIsBackAtOnceAndHealsByFive) {
  Floor();
  ObjectPool& pool = Pool({&RewardTemplate<RewardsHealth>("Medkit")}, {1});
  // Five metres off, so that the medkit can land before anyone touches it.
  Player(Vec3(5, 0, 0));
  Frames(1);
  auto* health = player->GetComponent<CharacterHealth>();
  health->MaxHealth = 100;
  // 98 + 5 is 103, above the maximum, so reading 100 later tests the clamp as well as the healing.
  health->Health = 98;
  SceneObject* medkit = Drop(pool, "Medkit", Vec3(0, 1, 0));
  // Three seconds lie well inside the 15 s life, so the disappearance that follows comes from the
  // pickup and not from expiry.
  RunFor(3);
  player->transform.SetPosition(Vec3(0.0f));
  ASSERT_TRUE(RunUntil([&] { return !medkit->activeSelf(); }, 0.5));
  EXPECT_EQ(pool.pooledObjects[0].size(), 1u);
  EXPECT_EQ(health->Health, 100) << "clamped on the character's next step";
  // Its expiry ended with it: it stays in the pool, free for the next drop.
  RunFor(15);
  EXPECT_EQ(pool.pooledObjects[0].size(), 1u);
}

class AmmoStationTest : public PickupsTest {
 protected:
  void SetUp() override {
    Floor();
    SceneObject& station = engine.CreateObject("Station");
    auto& zone = station.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = Vec3(3, 2, 3);
    // Centred 1 m up, the box spans 0 to 2 in height and -1.5 to 1.5 along x and z: a player at
    // the origin is inside, one at x = 10 is outside.
    zone.center = Vec3(0, 1, 0);
    fill = &station.AddComponent<ammoFill>();
    panel = &engine.CreateObject("Panel");
    panel->SetActive(false);
    fill->fillingObject = Ref<SceneObject>(panel);
    bar = &engine.CreateObject("Bar").AddComponent<Image>();
    bar->fillAmount = 0.0f;
    fill->fillImage = Ref<Image>(bar);
    label = &engine.CreateObject("Label").AddComponent<Text>();
    fill->fillingText = Ref<Text>(label);
    Player(Vec3(10, 0, 0));
    // Index 0, the pistol's family, is refilled in slot 2.
    PrefsManager::SetCurrentlySelectedGun(0);
    Frames(1);
  }
  ammoFill* fill = nullptr;
  SceneObject* panel = nullptr;
  Image* bar = nullptr;
  Text* label = nullptr;
};

TEST_F(AmmoStationTest, StandingInTheZoneFillsTheGunIn13sAndShowsItFull) {
  PlayerGun(2).BulletInventory = 100;
  player->transform.SetPosition(Vec3(0.0f));
  // The player was moved in one jump; two frames let the overlap be noticed and the panel react.
  Frames(2);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(label->text, "Ammo is Filling");
  RunFor(13.0);
  EXPECT_EQ(label->text, "Ammo is Filling");
  // The fill still runs at 13.0 s and is done by 13.6 s, when the stock that began at 100 stands
  // at 800.
  RunFor(0.6);
  EXPECT_EQ(PlayerGun(2).BulletInventory, 800);
  RunFor(1.1);
  EXPECT_EQ(label->text, "You Ammo is Already Full");
  EXPECT_TRUE(panel->activeSelf()) << "shown again at once while the player stays";
  EXPECT_EQ(bar->fillAmount, 1.0f);

  player->transform.SetPosition(Vec3(10, 0, 0));
  Frames(3);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(bar->fillAmount, 0.0f);
}

TEST_F(AmmoStationTest, TheSelectedGunIndexPicksTheSlotToFill) {
  auto* inventory = player->GetComponent<CharacterInventory>();
  SceneObject& eighth = engine.CreateObject("M249", player);
  Gun& m249 = eighth.AddComponent<Gun>();
  // Index 6 is served from slot 8, where 795 already counts as full, so the label says so within
  // two frames.
  m249.BulletInventory = 795;
  inventory->Weapons.resize(9);
  inventory->Weapons[8].RightItem = Ref<SceneObject>(&eighth);
  PrefsManager::SetCurrentlySelectedGun(6);
  player->transform.SetPosition(Vec3(0.0f));
  Frames(2);
  EXPECT_EQ(label->text, "You Ammo is Already Full");
}

TEST(WeaponSwitch, FlipsOnlyBetweenGunsOneAndTwo) {
  Launch launch;
  auto& button = launch.engine().CreateObject("Switch").AddComponent<weaponSwitch>();
  // A primary of 3 is outside the pair, so the press is ignored and the selection stays at 5.
  Prefs::SetInt(keys::optionalGunPrimary, 3);
  Prefs::SetInt(keys::optionalGunSecondary, 2);
  PrefsManager::SetCurrentlySelectedGun(5);
  button.SwitchGun();
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedGun(), 5);
  // With 1 and 2 as the pair, the first press from 5 picks the primary, and later presses flip: 1,
  // 2, 1.
  Prefs::SetInt(keys::optionalGunPrimary, 1);
  button.SwitchGun();
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedGun(), 1);
  button.SwitchGun();
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedGun(), 2);
  button.SwitchGun();
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedGun(), 1);
}

}  // namespace
}  // namespace outbreak
