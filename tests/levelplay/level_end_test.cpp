/*
 * Drives the end of a level through the coordinator and checks the screens, the stored profile and
 * the time scale it leaves behind. Success on a story level and failure run in stages: a first
 * screen after the given delay, and two seconds later a second one. Success has paid and unlocked
 * by then, and the next button leads on to another scene. Failure can pass through a countdown to
 * a final stage, and a respawn leads back into the level.
 */
#include "levelplay/info_dialoge.h"
#include "levelplay/leve_fail_wait_radial.h"
#include "levelplay/text_typer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/time.h"
#include "platform/kit/actor.h"
#include "platform/kit/camera.h"
#include "platform/kit/health_component.h"
#include "platform/kit/third_person_camera.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/levelplay/gameplay_scene.h"

namespace outbreak {
namespace {

// The gameplay scene with the result screens, the countdown, the info dialog and the grenade
// template the coordinator's end of a level works with.
class LevelEndTest : public GameplayFixture {
 protected:
  // The order matters: the screens are hung under the canvas that Build makes, and the coordinator
  // has to hold them before Start lets it run. Without an argument there are ten default levels.
  void StartLevels(std::vector<LevelSpec> levels = std::vector<LevelSpec>(10)) {
    Build(levels);
    AddResultScreens();
    Start();
  }

  void AddResultScreens() {
    SceneObject* canvas = engine.FindPath("/Scene/Canvas");
    auto screen = [&](const std::string& name, bool active) {
      SceneObject& o = engine.CreateObject(name, canvas);
      o.SetActive(active);
      return Ref<SceneObject>(&o);
    };
    gsm->winEffect = "win";
    gsm->First_levelCompletedScreen = screen("FirstCompleted", false);
    gsm->levelCompletedScreen = screen("Completed", false);
    gsm->currentEarnedCash = Ref<Text>(&Label("EarnedCash"));
    gsm->gameRateScreen = screen("RateScreen", false);
    gsm->levelcomplete_Unlimited_panel = screen("UnlimitedCompleted", false);
    gsm->currentEarnedCash_unlimited = Ref<Text>(&Label("EarnedCashUnlimited"));
    gsm->mianmenuButton = screen("MainMenuButton", true);
    gsm->nextButtonm = screen("NextButton", true);
    gsm->FakeHome = screen("FakeHome", false);
    gsm->level5POP = screen("LevelPopUp", false);
    auto& skull = engine.CreateObject("SkullSound", canvas).AddComponent<AudioSource>();
    skull.clip = "skull";
    gsm->SkullSound = Ref<AudioSource>(&skull);
    gsm->First_levelFailScreen = screen("FirstFail", false);
    gsm->levelFailWait = screen("FailWait", false);
    countdown = &gsm->levelFailWait->AddComponent<LeveFailWaitRadial>();
    countdown->radial =
        Ref<Image>(&engine.CreateObject("Radial", gsm->levelFailWait.get()).AddComponent<Image>());
    gsm->levelFailFinal = screen("FailFinal", false);
    gsm->skipLevel = screen("SkipLevel", true);
    grenade = &engine.CreateDetached("Grenade");
    gsm->customGranede = Ref<SceneObject>(grenade);

    SceneObject& dialogRoot = engine.CreateObject("InfoDialog", canvas);
    dialog = &dialogRoot.AddComponent<InfoDialoge>();
    SceneObject& menu = engine.CreateObject("Menu", &dialogRoot);
    menu.SetActive(false);
    auto& info = engine.CreateObject("InfoText", &menu).AddComponent<Text>();
    dialog->infoText = Ref<Text>(&info);
    dialog->infoDialogeMenu = Ref<SceneObject>(&menu);
    gsm->infoDialoge = Ref<InfoDialoge>(dialog);
  }

  // Runs the success chain to its second stage.
  void Complete() {
    // Without a delay the first stage comes at once and the second after two seconds, so 2.1 s is
    // just past it.
    gsm->LevelCompleted();
    RunFor(2.1);
  }
  // The next completion of the same launch, as after a reload of the scene.
  void CompleteAgain() {
    // A success leaves the time scale at kPausedTimeScale, so time is set running again before the
    // next chain has to wait for its stages.
    Time::SetTimeScale(1);
    gsm->levelCompletedScreen->SetActive(false);
    gsm->gameRateScreen->SetActive(false);
    Complete();
  }
  static bool On(const Ref<SceneObject>& o) { return o->activeSelf(); }
  bool CrosshairShown() const {
    return engine.FindWithTag("MainCamera")->GetComponent<ThirdPersonCamera>()->CrosshairVisible;
  }

  LeveFailWaitRadial* countdown = nullptr;
  InfoDialoge* dialog = nullptr;
  SceneObject* grenade = nullptr;
};

// The delay of 3 s puts the first screen at 3 s and the second at 5 s. Level index 0 pays 100 * (0
// + 1), which takes the cash from 50 to 150, adds two gold, and raises both the level count and
// the unlocked level from 0 to 1.
TEST_F(LevelEndTest, StoryLevelSuccessPaysCountsUnlocksAndFreezes) {
  Prefs::SetInt(keys::Cash, 50);
  StartLevels();
  gsm->LevelCompleted(3);
  RunFor(2.9);
  EXPECT_FALSE(On(gsm->First_levelCompletedScreen)) << "the delayed form waits its seconds";
  RunFor(0.2);
  EXPECT_TRUE(On(gsm->First_levelCompletedScreen));
  EXPECT_TRUE(Logged("audio: play \"skull\" on /Scene/Canvas/SkullSound"));
  EXPECT_FALSE(On(gsm->levelCompletedScreen));
  EXPECT_TRUE(gsm->timeCheck);

  RunFor(2.0);
  EXPECT_FALSE(On(gsm->First_levelCompletedScreen));
  EXPECT_TRUE(On(gsm->levelCompletedScreen));
  EXPECT_FALSE(On(gsm->gameRateScreen)) << "no rate screen at the first completion of a launch";
  EXPECT_EQ(gsm->currentEarnedCash->text, "Cash earned : 100");
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 150);
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 2);
  EXPECT_EQ(Prefs::GetInt(keys::myCurrentlevel), 1);
  EXPECT_EQ(Prefs::GetInt(keys::CurrentLevelOfStoryOne), 1);
  EXPECT_TRUE(Logged("audio: one-shot \"win\" on /Scene/GameStateManager"));
  EXPECT_FALSE(dialog->object().activeSelf());
  EXPECT_FALSE(gsm->timeCheck);
  EXPECT_FALSE(CrosshairShown());
  EXPECT_EQ(Time::timeScale(), kPausedTimeScale);
}

struct RateCase {
  int rateGame;
  bool secondShows;
};

class RateScreenTest : public LevelEndTest, public ::testing::WithParamInterface<RateCase> {};

// The counter is static and begins at 1; the screen shows when a completion finds it even. Three
// completions find 1, 2 and 3, so the second one offers the screen and the counter ends at 4. A
// stored 3 stops the offer, while 0 and 1 do not.
TEST_P(RateScreenTest, OfferedAtEverySecondCompletionOfALaunchUntilRated) {
  Prefs::SetInt(keys::RateGame, GetParam().rateGame);
  StartLevels();
  Complete();
  EXPECT_FALSE(On(gsm->gameRateScreen));
  CompleteAgain();
  EXPECT_EQ(On(gsm->gameRateScreen), GetParam().secondShows);
  CompleteAgain();
  EXPECT_FALSE(On(gsm->gameRateScreen));
  EXPECT_EQ(GameStateManager::rateScreenCounter, 4);
}

INSTANTIATE_TEST_SUITE_P(RateGame, RateScreenTest,
                         ::testing::Values(RateCase{0, true}, RateCase{1, true},
                                           RateCase{3, false}));

struct UnlockCase {
  int selected, storyOne, storyOneAfter;
};

class UnlockTest : public LevelEndTest, public ::testing::WithParamInterface<UnlockCase> {};

// The next level opens when the selected one is at or past the furthest, and by one step at a
// time: selected 4 with furthest 2 gives 3, not 5. Pay follows the level and not the unlocking, so
// replaying index 2 still brings 100 * 3 = 300 cash and two gold.
TEST_P(UnlockTest, OnlyTheFurthestLevelUnlocksTheNext) {
  const UnlockCase& c = GetParam();
  Prefs::SetInt(keys::CurrentSelectedLevel, c.selected);
  Prefs::SetInt(keys::CurrentLevelOfStoryOne, c.storyOne);
  Prefs::SetInt(keys::myCurrentlevel, 7);
  StartLevels();
  Complete();
  EXPECT_EQ(Prefs::GetInt(keys::CurrentLevelOfStoryOne), c.storyOneAfter);
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 100 * (c.selected + 1)) << "every completion pays";
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 2);
  EXPECT_EQ(Prefs::GetInt(keys::myCurrentlevel), 8) << "and counts";
}

INSTANTIATE_TEST_SUITE_P(Replays, UnlockTest,
                         ::testing::Values(UnlockCase{2, 5, 5},    // an older level
                                           UnlockCase{2, 2, 3},    // the furthest level
                                           UnlockCase{4, 2, 3}));  // past it, by a testing build

struct ButtonsCase {
  int selected;
  bool mainMenu, next, fakeHome, popUp;
};

class ResultButtonsTest : public LevelEndTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(ResultButtonsTest, SuccessScreenButtonsFollowTheLevel) {
  const ButtonsCase& c = GetParam();
  Prefs::SetInt(keys::CurrentSelectedLevel, c.selected);
  StartLevels();
  Complete();
  EXPECT_EQ(On(gsm->mianmenuButton), c.mainMenu);
  EXPECT_EQ(On(gsm->nextButtonm), c.next);
  EXPECT_EQ(On(gsm->FakeHome), c.fakeHome);
  EXPECT_EQ(On(gsm->level5POP), c.popUp);
  gsm->offpopUppanel();
  EXPECT_FALSE(On(gsm->level5POP));
}

// Index 0 offers just the next button, 1 and 2 the main menu button with FakeHome and no next
// button, while 3 and 4 show both buttons. Among these levels the pop-up belongs to index 3 alone.
INSTANTIATE_TEST_SUITE_P(Levels, ResultButtonsTest,
                         ::testing::Values(ButtonsCase{0, false, true, false, false},
                                           ButtonsCase{1, true, false, true, false},
                                           ButtonsCase{2, true, false, true, false},
                                           ButtonsCase{3, true, true, false, true},
                                           ButtonsCase{4, true, true, false, false}));

// A stored UnlimitedLevel of 101 is enough to choose the endless path, although the loader shows
// the selected story level for it. That path counts the run up as soon as LevelCompleted is
// called, shows no first screen and pays 100 * 2 = 200 cash for index 1, but leaves the level
// count, the unlocked level and the rate counter alone.
TEST_F(LevelEndTest, StoryLevelLeftOverFromAnEndlessRunTakesTheEndlessPath) {
  Prefs::SetInt(keys::UnlimitedLevel, 101);
  Prefs::SetInt(keys::CurrentSelectedLevel, 1);
  Prefs::SetInt(keys::CurrentLevelOfStoryOne, 1);
  StartLevels();
  gsm->LevelCompleted();
  EXPECT_EQ(Prefs::GetInt(keys::UnlimitedLevel), 102);
  RunFor(2.1);
  EXPECT_FALSE(On(gsm->First_levelCompletedScreen));
  EXPECT_TRUE(On(gsm->levelcomplete_Unlimited_panel));
  EXPECT_FALSE(On(gsm->levelCompletedScreen));
  EXPECT_EQ(gsm->currentEarnedCash_unlimited->text, "Cash earned : 200");
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 200);
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 2);
  EXPECT_EQ(Prefs::GetInt(keys::myCurrentlevel), 0);
  EXPECT_EQ(Prefs::GetInt(keys::CurrentLevelOfStoryOne), 1);
  EXPECT_EQ(GameStateManager::rateScreenCounter, 1);
  EXPECT_FALSE(Logged("audio: one-shot \"win\" on /Scene/GameStateManager"));
  EXPECT_FALSE(gsm->timeCheck);
  EXPECT_EQ(Time::timeScale(), kPausedTimeScale);
}

// The cash lies 47 below the int32 maximum, so adding the 100 of index 0 has to stop at the top.
// The gold is already there, and two more must not wrap it to a negative.
TEST_F(LevelEndTest, CompletionPaysWithoutOverflowingAHandEditedBalance) {
  Prefs::SetInt(keys::Cash, 2147483600);
  Prefs::SetInt(keys::Gold, 2147483647);
  StartLevels();
  Complete();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 2147483647);
  EXPECT_EQ(Prefs::GetInt(keys::Gold), 2147483647);
}

struct NextCase {
  int selected, goToStore, storyOne;
  int selectedAfter, openLevelSelection;
  std::string scene;
};

class NextButtonTest : public LevelEndTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextButtonTest, StoresTheNextLevelAndLoadsItsScene) {
  const NextCase& c = GetParam();
  Prefs::SetInt(keys::CurrentSelectedLevel, c.selected);
  Prefs::SetInt(keys::GoToWeaponsStore, c.goToStore);
  Prefs::SetInt(keys::CurrentLevelOfStoryOne, c.storyOne);
  // Set beforehand so that the button's clearing of it can be seen.
  Prefs::SetInt(keys::comming_From_Pause, 1);
  StartLevels();
  Complete();
  gsm->NextButton();
  EXPECT_EQ(Prefs::GetInt(keys::CurrentSelectedLevel), c.selectedAfter);
  EXPECT_EQ(Prefs::GetInt(keys::openlevelSelection), c.openLevelSelection);
  EXPECT_EQ(Prefs::GetInt(keys::comming_From_Pause), 0);
  EXPECT_TRUE(On(gsm->loadingScreen));
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the loading sequence waits in game time";
  RunFor(1.1);
  // This test has no scenes to load; the request is what the button decides.
  EXPECT_TRUE(Logged("scene '" + c.scene + "' is not known"));
}

// In these rows the selection ends at the furthest unlocked level after the completion. In the
// first three that is also selected + 1; the last row tells the two apart, as replaying 2 with 6
// unlocked stores 6 and not 3. With goToStore set, the menus load without the level selection
// flag.
INSTANTIATE_TEST_SUITE_P(Targets, NextButtonTest,
                         ::testing::Values(NextCase{0, 0, 0, 1, 0, "GamePlay"},
                                           NextCase{1, 0, 1, 2, 1, "Menus"},
                                           NextCase{4, 0, 5, 5, 1, "Menus"},
                                           NextCase{2, 1, 6, 6, 0, "Menus"}));

// The death is announced at 0 s with a delay of 5, and the level's three seconds run out in
// between. The time over shows its screen at 3 s, the delayed failure still brings its first
// screen at 5 s and takes it away at 7 s, and the lose sound plays once for both.
TEST_F(LevelEndTest, DeathShortlyBeforeTimeOverShowsBothInTurn) {
  StartLevels({LevelSpec{GamePlayType::Player, true, 0, 3}});
  gsm->LevelFailed(5);  // as the player's health does when the player dies
  RunFor(3.1);
  EXPECT_EQ(gsm->timesUpText->text, "Time Over.");
  EXPECT_EQ(TimeLabel(), "00:00");
  EXPECT_TRUE(On(gsm->levelFailScreen));
  EXPECT_TRUE(On(gsm->levelFailFinal)) << "without a countdown stage up, the final stage's buttons";
  EXPECT_FALSE(On(gsm->First_levelFailScreen));
  RunFor(1.8);  // 4.9 s
  EXPECT_FALSE(On(gsm->First_levelFailScreen));
  RunFor(0.2);  // 5.1 s
  EXPECT_TRUE(On(gsm->First_levelFailScreen));
  RunFor(2.0);  // 7.1 s
  EXPECT_FALSE(On(gsm->First_levelFailScreen));
  EXPECT_TRUE(On(gsm->levelFailScreen));
  EXPECT_TRUE(On(gsm->levelFailFinal));
  EXPECT_FALSE(On(gsm->levelFailWait));
  EXPECT_FALSE(gsm->timeCheck);
  EXPECT_FALSE(CrosshairShown());
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the level runs on behind the failure screen";
  EXPECT_EQ(LogCount("audio: one-shot \"lose\" on /Scene/GameStateManager"), 1);
}

// Showing the wait stage is what starts the countdown. The fill drops by a fifth a second: half is
// left at 2.5 s, a sliver at 4.9 s, nothing at 5 s. Its end hides the stage and the time over
// text, shows the final buttons and freezes time.
TEST_F(LevelEndTest, CountdownEmptiesInFiveSecondsAndShowsTheFinalStage) {
  StartLevels();
  gsm->timesUpText->object().SetActive(true);
  gsm->SetTrue(gsm->levelFailWait.get());
  EXPECT_FLOAT_EQ(countdown->radial->fillAmount, 1);
  RunFor(2.5);
  EXPECT_NEAR(countdown->radial->fillAmount, 0.5f, 0.01f);
  RunFor(2.4);
  EXPECT_GT(countdown->radial->fillAmount, 0);
  EXPECT_FALSE(On(gsm->levelFailFinal));
  RunFor(0.2);
  EXPECT_FALSE(On(gsm->levelFailWait));
  EXPECT_TRUE(On(gsm->levelFailScreen));
  EXPECT_TRUE(On(gsm->levelFailFinal));
  EXPECT_FALSE(gsm->timesUpText->object().activeSelf());
  EXPECT_FALSE(gsm->timeCheck);
  EXPECT_EQ(Time::timeScale(), kPausedTimeScale);
}

TEST_F(LevelEndTest, CountdownStandsStillWhilePausedAndWhenStopped) {
  StartLevels();
  gsm->SetTrue(gsm->levelFailWait.get());
  gsm->PauseGame();
  // The countdown runs on game time, so ten seconds of pause leave it full.
  RunFor(10);
  EXPECT_FLOAT_EQ(countdown->radial->fillAmount, 1);
  gsm->ResumeGame();
  RunFor(1);
  // One second in, the fill is near 0.8; Stop hides the radial image, puts it back to full and
  // keeps the final stage from coming.
  countdown->Stop();
  EXPECT_FALSE(countdown->radial->object().activeSelf());
  EXPECT_FLOAT_EQ(countdown->radial->fillAmount, 1);
  RunFor(6);
  EXPECT_FALSE(On(gsm->levelFailFinal));

  // Shown again, it counts from full.
  gsm->SetFalse(gsm->levelFailWait.get());
  gsm->SetTrue(gsm->levelFailWait.get());
  EXPECT_TRUE(countdown->radial->object().activeSelf());
  RunFor(5.1);
  EXPECT_TRUE(On(gsm->levelFailFinal));
}

TEST_F(LevelEndTest, ACoordinatorSwitchedOffNoLongerHearsTheCountdown) {
  StartLevels();
  gsm->SetTrue(gsm->levelFailWait.get());
  // A disabled coordinator does not react when the countdown runs out at 5 s, so no final stage
  // shows and time is not frozen.
  gsm->SetEnabled(false);
  RunFor(5.1);
  EXPECT_FALSE(On(gsm->levelFailFinal));
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

class RespawnTest : public LevelEndTest, public ::testing::WithParamInterface<bool> {};

// The respawn starts from the failure screen or, when the parameter is true, from the final stage,
// and has to work alike from both. The player is revived and moved at once, but its object stays
// off for four seconds, and timeCheck comes back on together with it.
TEST_P(RespawnTest, BringsThePlayerBackAfterFourSeconds) {
  const bool fromFinalStage = GetParam();
  StartLevels();
  SceneObject* player = gsm->currentPlayer.get();
  auto* health = player->GetComponent<HealthComponent>();
  player->transform.SetPosition(Vec3(1, 0, 5));
  health->Deal(1000);
  ASSERT_TRUE(health->IsDead());
  gsm->LevelFailed();
  RunFor(2.1);
  if (fromFinalStage) gsm->LevelFailedFinal();

  gsm->WatchVideoForRespawn();
  EXPECT_EQ(dialog->infoText->text, "Rewarded video can not loaded");
  EXPECT_TRUE(On(dialog->infoDialogeMenu));
  EXPECT_FLOAT_EQ(engine.FindWithTag("MainCamera")->GetComponent<Camera>()->fieldOfView, 120);
  EXPECT_FALSE(On(gsm->levelFailScreen));
  EXPECT_FALSE(On(gsm->levelFailWait));
  EXPECT_FALSE(On(gsm->levelFailFinal));
  SceneObject* copy = engine.FindPath("/Grenade");
  ASSERT_NE(copy, nullptr);
  // Heights follow the place of death at (1, 0, 5): the grenade copy starts 5 above it, and the
  // player comes back 3 above it.
  EXPECT_EQ(copy->transform.position(), Vec3(1, 5, 5));
  EXPECT_EQ(copy->transform.rotation(), IdentityRotation());

  EXPECT_FALSE(health->IsDead());
  EXPECT_FLOAT_EQ(health->Health, health->MaxHealth);
  EXPECT_TRUE(PlayerMotor()->isAlive);
  EXPECT_TRUE(player->GetComponent<Actor>()->IsAlive);
  EXPECT_EQ(player->transform.position(), Vec3(1, 3, 5));
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(gsm->timeCheck);
  RunFor(3.9);
  EXPECT_FALSE(player->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_TRUE(gsm->timeCheck);
  EXPECT_EQ(Time::timeScale(), 1.0f);

  dialog->HideDialoges();
  EXPECT_FALSE(On(gsm->skipLevel)) << "the dialog's close hides the skip offer with it";
}

INSTANTIATE_TEST_SUITE_P(Stages, RespawnTest, ::testing::Bool());

// Revived from a time over, the player has no time left and runs out again at once: the second
// failure screen must still lead somewhere.
TEST_F(LevelEndTest, ASecondTimeOverAfterARevivalOffersTheFinalStage) {
  StartLevels({LevelSpec{GamePlayType::Player, true, 0, 1}});
  gsm->SetTrue(gsm->levelFailWait.get());  // the countdown stage, as the game's screen has it
  RunFor(1.1);
  ASSERT_EQ(gsm->timesUpText->text, "Time Over.");
  EXPECT_TRUE(On(gsm->levelFailWait));
  EXPECT_FALSE(On(gsm->levelFailFinal)) << "the countdown offers the revive first";
  // Stopped first, so that the final stage seen below can only come from the second time over.
  // Left running, this countdown would be due at 5 s, within the 5.3 s the test lasts.
  countdown->Stop();
  gsm->WatchVideoForRespawn();
  RunFor(4.1);
  ASSERT_TRUE(gsm->currentPlayer->activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(On(gsm->levelFailScreen));
  EXPECT_TRUE(gsm->timesUpText->object().activeSelf());
  // The respawn has hidden the wait stage, so this time over finds no countdown up and goes
  // straight to the final buttons.
  EXPECT_TRUE(On(gsm->levelFailFinal));
  EXPECT_FALSE(gsm->timeCheck);
}

TEST_F(LevelEndTest, SkippingTheCutSceneTypesTheObjective) {
  StartLevels();
  SceneObject* canvas = engine.FindPath("/Scene/Canvas");
  SceneObject& panel = engine.CreateObject("ObjectivePanel", canvas);
  panel.SetActive(false);
  SceneObject& label = engine.CreateObject("ObjectiveText", &panel);
  auto& typer = label.AddComponent<TextTyper>();
  typer.textt = Ref<Text>(&label.AddComponent<Text>());
  gsm->gameObjectivePanelWithoutCutScene = Ref<SceneObject>(&panel);
  gsm->skipButton = Ref<SceneObject>(&engine.CreateObject("Skip", canvas));
  gsm->objectiveTextTyperwithOutCutScene = Ref<TextTyper>(&typer);
  gsm->objectiveText = "Find the car";
  gsm->SkipCutScene();
  EXPECT_FALSE(On(gsm->skipButton));
  EXPECT_TRUE(panel.activeSelf());
  // The lead of 0.5 s plus twelve steps of 0.2 s makes 2.9 s; the twelfth letter comes at 2.7 s.
  RunFor(0.5 + 12 * 0.2);
  EXPECT_EQ(typer.textt->text, "Find the car");
  EXPECT_TRUE(panel.activeSelf()) << "the objective typer closes nothing";
}

}  // namespace
}  // namespace outbreak
