// Scene data can be short: a guns table without all nineteen guns, level buttons without their
// children, empty lists and a profile pointing past all of them. Every operation must skip what
// is not there (the sanitizer build reads any stray access).
#include "frontend/character_selection.h"
#include "frontend/level_select.h"
#include "frontend/level_selection_guns.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

using ShortSceneDataTest = LaunchFixture;

// The profile names guns 40, 17 and 99 while the table holds two, so even the switch-on has to
// cope with numbers past the end. The two real guns must still be seeded.
TEST_F(ShortSceneDataTest, TheWeaponScreenSkipsGunsTheTableDoesNotHave) {
  Prefs::SetInt(keys::optionalGunPrimary, 40);
  Prefs::SetInt(keys::optionalGunSecondary, 17);
  Prefs::SetInt(keys::CurrentGunForUpdate, 99);
  Prefs::SetInt(keys::Cash, 100000);
  SceneObject& screen = engine.CreateObject("MenuWeapons");
  // Off while the fields are filled, so the code that runs at switch-on finds the guns already in
  // place.
  screen.SetActive(false);
  auto& weapons = screen.AddComponent<CharacterSelection>();
  weapons.guns.resize(2);
  weapons.guns[0].Name = "Pistol";
  // The closing 20 is the power of gun 1, and seeding must copy it to the profile, where it is
  // checked below.
  weapons.guns[1] = Guns{{}, "kriss_vactor0", 600, 1, 1, 1, 1, 1, 1, 1, 20};
  weapons.optionalGunsPrimary.resize(19);
  screen.SetActive(true);
  Frames(1);
  EXPECT_EQ(Prefs::GetInt(keys::FamilyKey(keys::GunPower, 1)), 20);
  EXPECT_EQ(Prefs::GetInt(keys::firstrun), 1) << "the guns there are seeded";

  // -1 is below every list, 2 is the first index past the two guns, 18 is the last slot of the
  // nineteen optional guns yet has no gun, 19 is past both lists, and 1000 is far outside.
  for (int i : {-1, 2, 18, 19, 1000}) {
    SCOPED_TRACE(i);
    weapons.SelectCharacterByIndex(i);
    weapons.SetSpecsAndGUn(i);
    weapons.GunselectionUI(i);
    weapons.primary_Secondary_Gun_Selection(i);
    weapons.mainSelectorImage(i);
    weapons.SelectionImageFunction(i);
    weapons.GunslockButton(i);
    weapons.GunsOnOff(i);
    // Set again before each step and before the purchase, because a step may move the index and
    // the next call would then start from a valid gun.
    weapons.currentCharacterIndex = i;
    weapons.NextCharacter();
    weapons.currentCharacterIndex = i;
    weapons.PreviousCharacter();
    weapons.currentCharacterIndex = i;
    weapons.BuyCharacter();
    weapons.SelectCharacter();
    weapons.updateGun();
    weapons.UpdateValueAfterUpdate();
    Frames(1);
  }
  weapons.selectedGunPrimaryOpen();
  weapons.selectedGunSecondaryOpen();
  weapons.GoToPreviousScreen();
  Frames(1);
  // No call may grow the table to make an index fit.
  EXPECT_EQ(weapons.guns.size(), 2u);
}

TEST_F(ShortSceneDataTest, TheLevelListSkipsButtonsAndEntriesItDoesNotHave) {
  SceneObject& panel = engine.CreateObject("MenuLevelSelection");
  panel.SetActive(false);
  auto& levels = panel.AddComponent<LevelSelect>();
  // A button without the marker and the clickable child, and one with only a marker.
  levels.storyLevel_One.emplace_back(&engine.CreateObject("Level01"));
  SceneObject& second = engine.CreateObject("Level02");
  engine.CreateObject("Marker", &second);
  levels.storyLevel_One.emplace_back(&second);
  // The lists differ in length on purpose: two buttons, one gold amount, five completed marks,
  // three guns. An index that fits one list can miss another.
  levels.LevelOneGold = {2};
  levels.levelCompletedButton.resize(5);
  panel.AddComponent<levelSelectionGuns>().optionalGunsPrimary.resize(3);

  for (int cleared : {-4, 0, 1, 2, 3, 7, 30}) {
    SCOPED_TRACE(cleared);
    Prefs::SetInt(keys::CurrentLevelOfStoryOne, cleared);
    panel.SetActive(true);
    Frames(1);
    // The ids rise, so the selected level checked at the end was left by the last accepted id. If
    // 25 were taken, it would overwrite the 1.
    for (int id : {-1, 0, 1, 2, 25}) levels.LoadLevel(id);
    levels.StartButton2On();
    levels.NextEp();
    levels.PreEp();
    levels.CharacterSelection();
    levels.playLevel();
    Frames(1);
  }
  EXPECT_EQ(Prefs::GetInt(keys::CurrentSelectedLevel), 1) << "only levels with a button";
  EXPECT_TRUE(second.child(0).activeSelf()) << "the last button keeps the marker";
}

}  // namespace
}  // namespace outbreak
