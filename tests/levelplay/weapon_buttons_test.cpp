/*
 * Presses the gun, melee and grenade buttons and uses health packs, then checks the equipped slot,
 * the HUD and the stored quantities. Prefs carries the state in both directions: a test stores the
 * player's guns and supplies before Build and Start, and reads back what the presses have written.
 * The grenade tests follow one bomb through being taken out, thrown or put away.
 */
#include "platform/kit/character_inventory.h"
#include "platform/kit/health_component.h"
#include "platform/kit/renderer.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/levelplay/gameplay_scene.h"

namespace outbreak {
namespace {

class WeaponButtonsTest : public GameplayFixture {
 protected:
  // A player who has cleared a level and carries gun family `family`.
  void StartCarrying(int family, int primary, int secondary) {
    // Stored ahead of Build and Start, because the level chooses its starting gun from these
    // values.
    Prefs::SetInt(keys::CurrentLevelOfStoryOne, 1);
    Prefs::SetInt(keys::CurrentlySelectedGun, family);
    Prefs::SetInt(keys::optionalGunPrimary, primary);
    Prefs::SetInt(keys::optionalGunSecondary, secondary);
    Build({LevelSpec{}});
    Start();
  }
  // Guns are found by name under the current player, so slot 4 is the child called Gun4.
  SceneObject* Gun(int slot) { return gsm->currentPlayer->Find("Gun" + std::to_string(slot)); }
  const std::string& Icon() { return gunButton->CurrnetGUnImage->sprite; }
};

TEST_F(WeaponButtonsTest, PrimaryGunAppliesItsTierMaterialIconAndFamily) {
  StartCarrying(1, 5, 7);
  EXPECT_EQ(PlayerMotor()->EquippedSlot, 3) << "a cleared level starts with the carried family";
  EXPECT_EQ(Icon(), "icon4") << "the primary gun's icon shows from the start";
  gunButton->a = false;
  gunButton->y = false;
  gunButton->Press();
  EXPECT_EQ(Gun(4)->GetComponent<Renderer>()->material, "material2");
  EXPECT_EQ(Icon(), "icon4");
  // Family 1 was stored at the start and 2 is stored now, so the press itself updates the
  // preference.
  EXPECT_EQ(Prefs::GetInt(keys::CurrentlySelectedGun), 2);
  EXPECT_EQ(gunButton->Target.get(), Gun(4));
}

TEST_F(WeaponButtonsTest, WithoutASecondaryGunPressesAlternateWithThePistol) {
  // A secondary of 0 means there is none. The presses then go between two slots: the first equips
  // 4 and aims at 2, the second equips 2 and aims at 4 again.
  StartCarrying(2, 5, 0);
  ASSERT_EQ(gunButton->Target.get(), Gun(4));
  gunButton->Press();
  EXPECT_EQ(PlayerMotor()->EquippedSlot, 4);
  EXPECT_EQ(gunButton->Target.get(), Gun(2)) << "the pistol is next";
  EXPECT_EQ(Icon(), "icon0");
  gunButton->Press();
  EXPECT_EQ(PlayerMotor()->EquippedSlot, 2);
  EXPECT_EQ(Icon(), "icon18");
  EXPECT_EQ(gunButton->Target.get(), Gun(4));
}

TEST_F(WeaponButtonsTest, ButtonWhoseTargetIsNoSlotDoesNothing) {
  StartCarrying(1, 1, 0);
  gunButton->Target = {};
  int before = PlayerMotor()->EquippedSlot;
  gunButton->Press();
  EXPECT_EQ(PlayerMotor()->EquippedSlot, before);
  EXPECT_TRUE(gunButton->y) << "nothing of the press ran";
}

TEST_F(WeaponButtonsTest, HealthPackHealsOnceAndTheHealthClampsOnTheNextStep) {
  Prefs::SetInt(keys::HealthQuantity, 2);
  Build({LevelSpec{}});
  Start();
  auto* health = gsm->currentPlayer->GetComponent<HealthComponent>();
  health->MaxHealth = 100;
  // Only 5 below the maximum, so that a larger heal has to be cut back to 100. The cut is made in
  // the next frame, which is why one runs before the health is read.
  health->Health = 95;
  gsm->healthFull();
  EXPECT_EQ(Prefs::GetInt(keys::HealthQuantity), 1);
  EXPECT_EQ(gsm->HealthQuantity->text, "1");
  EXPECT_TRUE(health->healthparticle->activeSelf());
  Frames(1);
  EXPECT_FLOAT_EQ(health->Health, 100);

  Prefs::SetInt(keys::HealthQuantity, 0);
  health->Health = 50;
  gsm->healthFull();
  EXPECT_FLOAT_EQ(health->Health, 50) << "no packs, no healing";
}

TEST_F(WeaponButtonsTest, GrenadeButtonSpendsBombsOnlyWhileSomeAreLeft) {
  Prefs::SetInt(keys::BombQuantity, 1);
  Build({LevelSpec{}});
  Start();
  grenadeButton->Press();
  EXPECT_TRUE(PlayerMotor()->IsHoldingGrenade());
  // The bomb is paid for when the grenade is taken out, not when it is thrown.
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 0);
  EXPECT_EQ(gsm->BombQuantity->text, "0");
  grenadeButton->Release();
  EXPECT_FALSE(PlayerMotor()->IsHoldingGrenade()) << "the release throws it";
  // With none left, the press takes nothing out and the count stays at 0 instead of going to -1.
  grenadeButton->Press();
  EXPECT_FALSE(PlayerMotor()->IsHoldingGrenade());
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 0);
}

// A grenade taken out but never thrown gives its bomb back: put away by another weapon button,
// or gone with its character. A thrown one does not.
TEST_F(WeaponButtonsTest, AGrenadePutAwayUnthrownGivesItsBombBack) {
  Prefs::SetInt(keys::BombQuantity, 2);
  Build({LevelSpec{}});
  Start();
  // The count over the whole test: 2, thrown 1, taken out 0, put away 1, taken out 0, character
  // removed 1.
  grenadeButton->Press();
  grenadeButton->Release();
  Frames(1);
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 1) << "thrown: spent";

  grenadeButton->Press();
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 0);
  meleeButton->Press();
  EXPECT_FALSE(PlayerMotor()->IsHoldingGrenade());
  // The bomb comes back by way of a frame, so the count is read after one has run.
  Frames(1);
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 1);
  EXPECT_EQ(gsm->BombQuantity->text, "1");

  grenadeButton->Press();
  engine.Remove(*gsm->currentPlayer);
  Frames(2);
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 1) << "the character went with the grenade in hand";
  // A release after the character has gone must not pay the same bomb back a second time.
  grenadeButton->Release();
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 1);
}

}  // namespace
}  // namespace outbreak
