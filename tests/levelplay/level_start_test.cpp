/*
 * Starts levels from a stored profile and checks what the first frame leaves behind: the level
 * root shown, the characters spawned, the weapons shown and bound to buttons, and the values
 * written back to Prefs. A typical test writes its profile keys, calls Build with the ten level
 * specs and then Start, since the choice of level is read from the profile. CurrentSelectedLevel
 * is a zero-based index into both the specs and the roots, so that number picks the situation
 * under test. Later steps act on the running scene through gsm, which the fixture shares with the
 * tests.
 */
#include <cstdint>
#include <limits>

#include "levelplay/character_selector.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_switcher.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_camera.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/levelplay/gameplay_scene.h"

namespace outbreak {
namespace {

// Tests pick from this list by position, so reordering it changes what they check. Level 2 is
// timed at 2 minutes plus the default 59 seconds, level 4 brings its companion at once, and level
// 5 is a companion level that starts without one. The others keep the defaults of LevelSpec.
std::vector<LevelSpec> TenLevels() {
  std::vector<LevelSpec> levels(10);
  levels[2].useTime = true;
  levels[2].minutes = 2;
  levels[4].type = GamePlayType::PlayerWithCompanion;
  levels[5].type = GamePlayType::PlayerWithCompanion;
  levels[5].spawnCompanion = false;
  return levels;
}

// Gives the index of the active root, or -1 when none is active. A second active root fails the
// running test but does not stop the loop, so the last one found is returned.
int ShownRoot(const std::vector<SceneObject*>& roots) {
  int found = -1;
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i]->activeSelf()) {
      EXPECT_EQ(found, -1) << "more than one level root is shown";
      found = static_cast<int>(i);
    }
  return found;
}

// The first four fields are input: two profile values and two loader settings. The last two are
// expected results, with shown as a zero-based root index or -1 for no level at all.
struct LoaderCase {
  int unlimited, selected;
  bool testing;
  int levelNumber;
  int shown, unlimitedAfter;
};

class LoaderTest : public GameplayFixture, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoaderTest, ShowsTheLevelTheProfileAsksFor) {
  const LoaderCase& c = GetParam();
  Prefs::SetInt(keys::UnlimitedLevel, c.unlimited);
  Prefs::SetInt(keys::CurrentSelectedLevel, c.selected);
  Build(TenLevels());
  // The loader exists only once Build has run, and its settings have to be in place before Start
  // runs the frame that picks the level.
  loader->testingGame = c.testing;
  loader->levelNumber = c.levelNumber;
  Start();
  EXPECT_EQ(ShownRoot(roots), c.shown);
  EXPECT_EQ(Prefs::GetInt(keys::UnlimitedLevel), c.unlimitedAfter);
  // A player is spawned exactly when a root was found: the case that selects 42 shows none and
  // must leave currentPlayer empty.
  EXPECT_EQ(static_cast<bool>(gsm->currentPlayer), c.shown >= 0);
}

// With 100 stored, the selection of 2 is passed over, root 9 (the last of ten) is shown and the
// stored value becomes 101. With 101 or 102 the selection counts again and the value stays.
// Testing mode goes before both: levelNumber counts from one, so 3 shows root 2, and the stored
// 100 is left alone.
INSTANTIATE_TEST_SUITE_P(Profiles, LoaderTest,
                         ::testing::Values(LoaderCase{0, 4, false, 1, 4, 0},      // a story level
                                           LoaderCase{100, 2, false, 1, 9, 101},  // endless
                                           LoaderCase{101, 2, false, 1, 2, 101},  // abandoned run
                                           LoaderCase{102, 3, false, 1, 3, 102},
                                           LoaderCase{100, 7, true, 3, 2, 100},   // testing
                                           LoaderCase{0, 42, false, 1, -1, 0}));  // no such root

using LevelStartTest = GameplayFixture;

TEST_F(LevelStartTest, LevelStartsAfterTheCoordinatorsStartStep) {
  Prefs::SetInt(keys::CurrentSelectedLevel, 2);
  Build(TenLevels());
  Start();
  EXPECT_TRUE(gsm->timeCheck) << "the level manager handed over after the coordinator cleared it";
  EXPECT_TRUE(gsm->timeBar->activeSelf());
  EXPECT_EQ(gsm->levelCash, 300);
  ASSERT_TRUE(gsm->currentPlayer);
  EXPECT_EQ(gsm->currentPlayer->transform.position(), Vec3(2, 0, 5));
  EXPECT_TRUE(gsm->PCameraClone);
  EXPECT_FLOAT_EQ(gsm->PCameraClone->GetComponentInChildren<ThirdPersonCamera>()->CrosshairAlpha, 1);
  EXPECT_EQ(PlayerMotor()->EquippedSlot, 2) << "a player starts with the pistol";
  // The buttons must hold the guns of the spawned player, so the targets are compared by address
  // with what is found under currentPlayer.
  EXPECT_EQ(pistolButton->Target.get(), gsm->currentPlayer->Find("Gun2"));
  EXPECT_EQ(gunButton->Target.get(), gsm->currentPlayer->Find("Gun3"));
  EXPECT_EQ(meleeButton->Target.get(), gsm->currentPlayer->Find("Axe"));
}

// The stock lives in the profile and so carries over between starts: 1 + 2 = 3 after the first, 3
// + 2 = 5 after the second.
TEST_F(LevelStartTest, LevelIndexThreeAddsTwoBombsOnEveryStart) {
  Prefs::SetInt(keys::CurrentSelectedLevel, 3);
  Prefs::SetInt(keys::BombQuantity, 1);
  Build(TenLevels());
  Start();
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 3);
  EXPECT_EQ(gsm->BombQuantity->text, "3");
  // The level played again: a new coordinator starts.
  engine.Remove(*engine.FindPath("/Scene"));
  // Removal takes effect at the end of a frame. Without this one the old scene would still be
  // there when Build makes the new one.
  Frames(1);
  Build(TenLevels());
  Start();
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), 5);
}

// Before the first cleared level the player shows the pistol it starts with and nothing else,
// the last slot's gun included; a later equip shows what it puts in the hands.
TEST_F(LevelStartTest, BeforeTheFirstClearedLevelOnlyTheHeldItemShows) {
  // CurrentLevelOfStoryOne is left unset here; the next test but for that key and the selected
  // level starts the same way and hides nothing.
  Prefs::SetInt(keys::CurrentSelectedLevel, 0);
  Build(TenLevels());
  Start();
  ASSERT_EQ(PlayerMotor()->EquippedSlot, 2);
  SceneObject& player = *gsm->currentPlayer;
  EXPECT_TRUE(player.Find("Gun2")->activeSelf()) << "the pistol in the hands";
  for (const char* other : {"Axe", "Gun3", "Gun5", "Gun8"})
    EXPECT_FALSE(player.Find(other)->activeSelf()) << other;
  PlayerMotor()->Equip(1);
  EXPECT_TRUE(player.Find("Axe")->activeSelf());
}

TEST_F(LevelStartTest, AClearedLevelHidesNothing) {
  Prefs::SetInt(keys::CurrentLevelOfStoryOne, 1);
  Prefs::SetInt(keys::CurrentSelectedLevel, 1);
  Build(TenLevels());
  Start();
  for (const char* item : {"Axe", "Gun2", "Gun3", "Gun8"})
    EXPECT_TRUE(gsm->currentPlayer->Find(item)->activeSelf()) << item;
}

// A stock or balance edited by hand to the top of the range stays there.
TEST_F(LevelStartTest, BombsAndHeadShotCashStopAtTheTopOfTheRange) {
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  Prefs::SetInt(keys::CurrentSelectedLevel, 3);
  // Adding two bombs to top - 1 would pass the largest int32_t by one, so the sum has to be capped
  // before it is stored. The cash starts 10 below the top for the same reason.
  Prefs::SetInt(keys::BombQuantity, top - 1);
  Prefs::SetInt(keys::Cash, top - 10);
  Build(TenLevels());
  Start();
  EXPECT_EQ(Prefs::GetInt(keys::BombQuantity), top);
  gsm->ShowHeadShot();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), top);
}

TEST_F(LevelStartTest, CompanionLevelsSpawnTheCompanionOnlyWhenAsked) {
  Prefs::SetInt(keys::CurrentSelectedLevel, 4);
  Build(TenLevels());
  Start();
  ASSERT_TRUE(gsm->CurrentCompanion);
  EXPECT_EQ(gsm->CurrentCompanion->transform.position(), Vec3(4, 0, 7));
  auto* switcher = gsm->PCCameraClone->GetComponent<CharacterSwitcher>();
  ASSERT_TRUE(switcher->enabled());
  ASSERT_EQ(switcher->Characters.size(), 2u);
  // The "Player" tag marks whichever character is under control, and the arrow goes with it, so
  // exactly one of the two carries them at a time.
  EXPECT_EQ(gsm->currentPlayer->tag, "Player");
  EXPECT_EQ(gsm->CurrentCompanion->tag, "Untagged");
  EXPECT_TRUE(gsm->currentPlayer->Find("Arrow")->activeSelf());
  EXPECT_FALSE(gsm->CurrentCompanion->Find("Arrow")->activeSelf());

  // Taking the companion through its portrait rebinds the buttons and moves the arrow.
  gsm->CPortraitMask->GetComponent<CharacterSelector>()->Press();
  EXPECT_EQ(gsm->CurrentCompanion->tag, "Player");
  EXPECT_EQ(gsm->currentPlayer->tag, "Untagged");
  EXPECT_EQ(pistolButton->Target.get(), gsm->CurrentCompanion->Find("Gun2"));
  EXPECT_TRUE(gsm->CurrentCompanion->Find("Arrow")->activeSelf());
  EXPECT_FALSE(gsm->currentPlayer->Find("Arrow")->activeSelf());
}

TEST_F(LevelStartTest, CompanionLevelWithoutInstantCompanionGetsItLater) {
  Prefs::SetInt(keys::CurrentSelectedLevel, 5);
  Build(TenLevels());
  Start();
  EXPECT_TRUE(gsm->currentPlayer);
  EXPECT_FALSE(gsm->CurrentCompanion);
  // Nothing spawns the companion by itself in level 5; this call stands for the later moment in
  // the level that does.
  LevelManager::instance->spawnCompanion();
  ASSERT_TRUE(gsm->CurrentCompanion);
  EXPECT_EQ(gsm->CurrentCompanion->transform.position(), Vec3(5, 0, 7));
}

// A checkpoint that sends the objective again with the companion (level 14's partner) takes the
// player back to the spawn point as it is: one body, its health and bullets kept, one camera rig.
TEST_F(LevelStartTest, TheObjectiveSentAgainMidLevelMovesThePlayerItHas) {
  Prefs::SetInt(keys::CurrentSelectedLevel, 5);
  Build(TenLevels());
  Start();
  Ref<SceneObject> player = gsm->currentPlayer;
  ASSERT_TRUE(player);
  // Held as a Ref so that it can be seen to read empty once the rig is removed; a raw pointer
  // would dangle.
  const Ref<SceneObject> firstRig = gsm->PCCameraClone;
  // Position, health and loaded bullets are all moved off their starting values, so a freshly
  // spawned body could not pass for the old one.
  player->transform.SetPosition(Vec3(3, 0, 40));
  player->GetComponent<HealthComponent>()->Health = 42;
  PlayerMotor()->inventory()->GunInSlot(2)->LoadedBullets = 3;
  LevelManager* level = roots[5]->GetComponent<LevelManager>();
  level->InstenceSpawnCompanion = true;
  gsm->SetCurrentLevelObjective(level->onLevelCompleteCash, level->useTime, level->seconds,
                                level->minutes, level, level->ManPlayer.get(),
                                level->WomanPlayer.get(), level->gamePlayType, true);
  // Lets the removal of the old camera rig take effect before the counts and references are
  // checked.
  Frames(1);
  EXPECT_EQ(engine.FindAllWithTag("Player").size(), 1u);
  EXPECT_EQ(gsm->currentPlayer.get(), player.get());
  EXPECT_EQ(player->transform.position(), level->ManPlayer->transform.position());
  EXPECT_EQ(player->GetComponent<HealthComponent>()->Health, 42);
  EXPECT_EQ(PlayerMotor()->inventory()->GunInSlot(2)->LoadedBullets, 3);
  ASSERT_TRUE(gsm->CurrentCompanion);
  EXPECT_FALSE(firstRig) << "the first spawn's camera rig is gone";
  ASSERT_TRUE(gsm->PCCameraClone);
  EXPECT_EQ(gsm->PCCameraClone->GetComponent<CharacterSwitcher>()->Characters.size(), 2u);
}

TEST_F(LevelStartTest, FirstFourGunsShowTheRifleButton) {
  for (int gun : {0, 4, 5}) {
    SCOPED_TRACE(gun);
    Prefs::SetInt(keys::myGuns, gun);
    // The scene is built on the first turn only. Later turns change just the stored gun, so the
    // button has to follow the profile from frame to frame.
    if (!gsm) Build(TenLevels());
    // Hidden again each turn, so that the button shown for gun 4 comes from this frame and does
    // not linger into the check for gun 5.
    gsm->Rifle->SetActive(false);
    Frames(1);
    EXPECT_EQ(gsm->Rifle->activeSelf(), gun == 4);
  }
}

}  // namespace
}  // namespace outbreak
