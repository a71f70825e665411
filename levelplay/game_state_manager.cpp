/*
 * Takes a level from its hand-over to the moment its time runs out. SetCurrentLevelObjective
 * stores the settings and ends in OkButton, which sets timeCheck and spawns the player; from then
 * on OnFrame refreshes the buttons and read-outs and steps the clock, and a clock at zero leads to
 * TimeFailed. The retry, menu and levels buttons all pass through ChangeScene, whose sequence
 * drives the loading read-out over several frames. Notices are raised at once and taken down by a
 * timed sequence. Settings, quantities and the chosen level live in Prefs, so they outlast the
 * scene, while timeCheck and the time scale are shared by starting, pausing and failing.
 */
#include "levelplay/game_state_manager.h"

#include <cmath>
#include <cstdio>

#include "ads/interstitial_rule.h"
#include "levelplay/leve_fail_wait_radial.h"
#include "levelplay/level_kill_count.h"
#include "levelplay/level_loader.h"
#include "levelplay/level_manager.h"
#include "levelplay/text_typer.h"
#include "platform/engine/time.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/daily_reward2.h"

namespace outbreak {

GameStateManager* GameStateManager::instance = nullptr;
// Static, so the count carries on when a scene change replaces the coordinator; ResetClassState
// puts it back to 1.
int GameStateManager::rateScreenCounter = 1;

namespace {

constexpr int kHeadShotCash = 50;

// A whole number with a leading 0 below 10: 7 -> "07", 12 -> "12".
std::string TwoDigits(int value) {
  // Sixteen bytes hold the longest 32-bit int, "-2147483648", with its closing zero: 12 in all.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// An object without an audio source plays nothing, so callers need no check of their own.
void PlayOnce(const Ref<AudioSource>& source, const std::string& clip) {
  if (source) source->PlayOneShot(clip);
}

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------

void GameStateManager::OnCreate() { instance = this; }

// The coordinator goes with its scene; a later scene must not reach it through `instance`.
void GameStateManager::OnRemove() {
  // A newer coordinator may already have put itself here in its OnCreate; clearing without the
  // test would wipe out that one's pointer.
  if (instance == this) instance = nullptr;
}

// Hooks the failure countdown to LevelFailedFinal. OnDisable takes the hook out again, which
// matters because the lambda holds a bare `this`. The three reward panels start hidden until a
// notice raises them.
void GameStateManager::OnEnable() {
  LeveFailWaitRadial::Radial.Add(*this, [this] { LevelFailedFinal(); });
  InitializeSettings();
  SetActive(MoneyADDTextPanal, false);
  SetActive(BulletPanal, false);
  SetActive(HealthPanal, false);
}

void GameStateManager::OnDisable() { LeveFailWaitRadial::Radial.Remove(*this); }

void GameStateManager::OnStart() {
  inCampaign_ = engine().FindComponent<LevelLoader>() != nullptr;
  // The two bombs are added before the label below is written, so a stored count of 1 shows as 3
  // from the start.
  if (Prefs::GetInt(keys::CurrentSelectedLevel) == 3)
    Prefs::AddInt(keys::BombQuantity, 2);
  timeCheck = false;
  source = Ref<AudioSource>(object().GetComponent<AudioSource>());
  SetActive(timeBar, false);
  SetActive(PauseButton, false);
  SetText(HealthQuantity, std::to_string(Prefs::GetInt(keys::HealthQuantity)));
  SetText(BombQuantity, std::to_string(Prefs::GetInt(keys::BombQuantity)));
}

// Button visibility is set anew on each frame from the stored level, so a change made elsewhere to
// one of these buttons lasts only until the next frame. To alter when a button shows, alter the
// conditions here.
void GameStateManager::OnFrame() {
  PlayerForHealth = Ref<SceneObject>(engine().FindWithTag("Player"));
  const int level = Prefs::GetInt(keys::CurrentSelectedLevel);
  // The campaign's first two levels keep the pause and the health pack out of reach; a fight
  // outside the campaign has them whatever level the player last chose.
  if (InCampaign() && level < 2) {
    SetActive(pistol_button, true);
    SetActive(Gun_button, false);
    SetActive(PauseButton, false);
    SetActive(healthButton, false);
  } else {
    SetActive(PauseButton, true);
    SetActive(healthButton, true);
    SetActive(pistol_button, false);
    SetActive(Gun_button, true);
    if (DailyReward2::instance) DailyReward2::instance->Timer_Off();
  }
  // Untimed levels skip the clock altogether, so they can neither sound the alarm nor run out of
  // time here.
  if (useTimeLimit) TimerStep();
  if (Prefs::GetInt(keys::UnlimitedLevel) == 100) SetActive(nextButtonm, false);
  LevelKillCount::Read(&totalkilledZombies);
  SetText(totalZombiesText, std::to_string(totalkilledZombies));
  // Levels the statistics tables do not cover show nothing new.
  if (level >= 0 && static_cast<size_t>(level) < BulletesEarned.size())
    SetText(BulletEarnedText, std::to_string(BulletesEarned[level]));
  // Each table has its own length check, as the two may differ in size. The sign test must come
  // before the cast: -1 as a size_t would be a huge number.
  if (level >= 0 && static_cast<size_t>(level) < HeadshotsRate.size())
    SetText(HeadshotRateText, std::to_string(HeadshotsRate[level]));
}

// ---- timer -------------------------------------------------------------------------------

void GameStateManager::TimerStep() {
  if (!timeCheck) return;
  // Borrows a minute. With 2 minutes left and seconds at -0.01 the clock becomes 1 and 59; this
  // step subtracts no time and leaves the text alone until the next one.
  if (seconds <= 0) {
    seconds = 59;
    if (minutes >= 1) {
      minutes -= 1;
    } else {
      // Reached when a step begins with no time left at all, as in a level given zero time. The
      // last test of this method then fails the level in the same step.
      seconds = 0;
      minutes = 0;
      SetText(timeText, std::to_string(static_cast<int>(minutes)) + ":0" +
                            std::to_string(static_cast<int>(seconds)));
    }
  } else {
    seconds -= Time::deltaTime();
    // The subtraction can overshoot zero, and the floor of -0.01 is -1, hence the lower bound.
    // With 1 minute and 9.7 seconds left the text reads "01:09".
    int shownSeconds = std::max(0, static_cast<int>(std::floor(seconds)));
    SetText(timeText, TwoDigits(static_cast<int>(minutes)) + ":" + TwoDigits(shownSeconds));
  }
  // alarmCheck keeps this to one sounding, though the condition holds for the whole last stretch.
  // A level that starts with 10 seconds or less sounds it on its first step.
  if (minutes <= 0 && seconds <= 10 && !alarmCheck) {
    alarmCheck = true;
    PlayOnce(source, alarm);
  }
  // TimeFailed clears timeCheck, so the next step returns at its first line and the sound and
  // screen are not repeated each frame.
  if (minutes <= 0 && seconds <= 0) {
    PlayOnce(source, loseEffect);
    TimeFailed();
  }
}

void GameStateManager::TimeFailed() {
  Time::SetTimeScale(1);
  timeCheck = false;
  SetActive(levelFailScreen, true);
  if (timesUpText) {
    timesUpText->object().SetActive(true);
    timesUpText->text = "Time Over.";
  }
  // One reason at a time on the screen: a death's reason comes back only with its own screen.
  if (failReasonText) failReasonText->object().SetActive(false);
  // The failure screen always offers a way on. Without its countdown stage up (a player revived
  // after a time over runs out of time again at once, and the revive hid that stage) it shows
  // the final stage with its retry, levels and menu buttons.
  if (!levelFailWait || !levelFailWait->activeSelf()) SetActive(levelFailFinal, true);
  SetText(timeText, "00:00");
  CloseDialogOverResults();
  RequestInterstitial();
}

// ---- level start -------------------------------------------------------------------------

void GameStateManager::SetCurrentLevelObjective(int getLevelCash, bool getUseTime,
                                                float getSeconds, float getMinutes,
                                                LevelManager* currentLevel,
                                                SceneObject* spawnPoint, GamePlayType) {
  // The settings are stored before OkButton, which reads useTimeLimit and spawns the player at
  // once. The play type is not stored here, so the longer form writes it itself before calling
  // this one.
  Time::SetTimeScale(1);
  levelCash = getLevelCash;
  seconds = getSeconds;
  minutes = getMinutes;
  currentActiveLevel = Ref<LevelManager>(currentLevel);
  useTimeLimit = getUseTime;
  playerSpawnPoint = Ref<SceneObject>(spawnPoint);
  OkButton();
}

void GameStateManager::SetCurrentLevelObjective(int getLevelCash, bool getUseTime,
                                                float getSeconds, float getMinutes,
                                                LevelManager* currentLevel,
                                                SceneObject* PlayerSpawnPoint,
                                                SceneObject* CompanionSpawnPoint,
                                                GamePlayType type, bool instenceSpawnCompanion) {
  // The companion's settings first: the shorter form stores the rest and starts the level.
  companionSpawnPoint = Ref<SceneObject>(CompanionSpawnPoint);
  gamePlayType = type;
  InstenceSpawnCompanion = instenceSpawnCompanion;
  SetCurrentLevelObjective(getLevelCash, getUseTime, getSeconds, getMinutes, currentLevel,
                           PlayerSpawnPoint, type);
}

// Makes the level live. timeCheck is set in untimed levels too; there the time bar stays hidden
// and OnFrame leaves the clock alone.
void GameStateManager::OkButton() {
  timeCheck = true;
  SetActive(timeBar, useTimeLimit);
  SetActive(gameObjectiveScreen, false);
  SpawnPlayer();
}

// Opens the objective panel and starts typing its text, but does not start the level: neither the
// clock nor the spawning is touched here.
void GameStateManager::SkipCutScene() {
  SetActive(skipButton, false);
  SetActive(gameObjectivePanelWithoutCutScene, true);
  if (objectiveTextTyperwithOutCutScene)
    objectiveTextTyperwithOutCutScene->StartTexting(objectiveText);
  Time::SetTimeScale(1);
}

void GameStateManager::CutSceneCompleted11() { SetActive(GameControlPanal, true); }
void GameStateManager::DisableInputPanal() { SetActive(GameControlPanal, false); }
void GameStateManager::HideTouchPad() { SetActive(Touchpad, false); }
void GameStateManager::ShowTouchPad() { SetActive(Touchpad, true); }

// ---- pause and scene changes -------------------------------------------------------------

void GameStateManager::PauseGame() {
  // The stored flag is 1 from here until ResumeGame writes 0. The time scale is changed last,
  // after the pause screen is up.
  SetCrosshairVisible(false);
  Prefs::SetInt(keys::comming_From_Pause, 1);
  RequestInterstitial();
  SetActive(gamePauseScreen, true);
  Time::SetTimeScale(kPausedTimeScale);
}

void GameStateManager::ResumeGame() {
  SetCrosshairVisible(true);
  Prefs::SetInt(keys::comming_From_Pause, 0);
  Time::SetTimeScale(1);
  timeCheck = true;
  SetActive(gamePauseScreen, false);
}

// Loads the running scene again by name, so a retry begins with a new scene rather than by
// resetting fields here.
void GameStateManager::RetryButton() {
  RequestInterstitial();
  ChangeScene(engine().sceneName());
}

void GameStateManager::MainMenuButton() {
  RequestInterstitial();
  ChangeScene(canvasSceneName);
}

// Leads to the same scene as the main-menu button.
void GameStateManager::LevelsButton() {
  RequestInterstitial();
  ChangeScene(canvasSceneName);
}

void GameStateManager::RequestInterstitial() { AskForInterstitial(); }

// The time scale goes back to 1 because these buttons can be pressed while PauseGame's scale is in
// force.
void GameStateManager::ChangeScene(const std::string& scene) {
  SetActive(loadingScreen, true);
  SetCrosshairVisible(false);
  Time::SetTimeScale(1);
  StartSequence(LoadingSequence(scene));
}

// The name is taken by value: the sequence goes on after ChangeScene has returned, and a reference
// could by then point to a string that is gone.
Sequence GameStateManager::LoadingSequence(std::string scene) {
  auto reset = [this] {
    if (loadingRadial) loadingRadial->fillAmount = 0;
    if (loadingRadial1) loadingRadial1->fillAmount = 0;
    SetText(loadingText, "");
    SetActive(loadingScreen, true);
  };
  reset();
  co_await Wait(1.0f);
  std::shared_ptr<AsyncOperation> load = engine().LoadSceneAsync(scene);
  reset();
  // A failed load ends the loop as well; waiting for isDone alone would poll on without end.
  while (!load->isDone && !load->failed) {
    const float progress = load->progress;
    if (loadingRadial) loadingRadial->fillAmount = progress;
    if (loadingRadial1) loadingRadial1->fillAmount = progress;
    SetText(loadingText, std::to_string(static_cast<int>(progress * 100)) + "%");
    // Progress of exactly 0.9 is the cue to fill both radials, show "100%" and let the new scene
    // take over. Other values are shown as they are: 0.5 gives half a circle and "50%".
    if (progress == 0.9f) {
      if (loadingRadial) loadingRadial->fillAmount = 1;
      if (loadingRadial1) loadingRadial1->fillAmount = 1;
      SetText(loadingText, "100%");
      load->allowSceneActivation = true;
    }
    co_await NextFrame();
  }
}

// ---- notices -----------------------------------------------------------------------------

void GameStateManager::Show(int Distence) { SetText(DistenceText, std::to_string(Distence) + "m"); }

// The Ref is a copy held by the sequence, so it does not depend on the caller's variable during
// the wait.
Sequence GameStateManager::HideAfter(Ref<SceneObject> panel, float wait) {
  co_await Wait(wait);
  SetActive(panel, false);
}

// Pays as well as shows: the cash goes straight into the profile, so each call is worth
// kHeadShotCash.
void GameStateManager::ShowHeadShot() {
  SetActive(HeadShoot, true);
  Prefs::AddInt(keys::Cash, kHeadShotCash);
  StartSequence(HideAfter(HeadShoot, 1.0f));
}

void GameStateManager::ShowNotice(const Ref<SceneObject>& panel, const Ref<Text>& label,
                                  int amount) {
  // Off and on again, so that the panel's animation starts over.
  SetActive(panel, false);
  SetActive(panel, true);
  SetText(label, "+ " + std::to_string(amount));
  StartSequence(HideAfter(panel, 1.5f));
}

// This and the two below only show an amount, 25 as "+ 25"; nothing is credited here, so the
// caller has to do that.
void GameStateManager::ShowMoneyRewardedText(int money) {
  ShowNotice(MoneyADDTextPanal, MoneyText, money);
}
void GameStateManager::ShowBulletRewardedText(int money) { ShowNotice(BulletPanal, BulletText, money); }
void GameStateManager::ShowHealthRewarded(int money) { ShowNotice(HealthPanal, HealthText, money); }

void GameStateManager::SetTrue(SceneObject* target) {
  if (target) target->SetActive(true);
}
void GameStateManager::SetFalse(SceneObject* target) {
  if (target) target->SetActive(false);
}
void GameStateManager::ToggleObject(SceneObject* target) {
  if (target) target->SetActive(!target->activeSelf());
}

// ---- settings ----------------------------------------------------------------------------

void GameStateManager::InitializeSettings() {
  // A stored 3 means on; the Set_ methods write 3 or 0. The toggles are set before the two
  // switches run, because those read the toggles and not the profile.
  if (ambientSound && Prefs::GetInt(keys::AmbientSound) == 3) ambientSound->SetIsOn(true);
  if (colorEffect && Prefs::GetInt(keys::AmbientColor) == 3) colorEffect->SetIsOn(true);
  if (ambientMusic && Prefs::GetInt(keys::AmbientMusic) == 3) ambientMusic->SetIsOn(true);
  SwitchSound();
  SwitchMusic();
}

// Switches the whole object that carries the source. If the source or the toggle is absent,
// nothing changes.
void GameStateManager::SwitchSound() {
  if (buttonAudioSource && ambientSound)
    buttonAudioSource->object().SetActive(ambientSound->isOn());
}

void GameStateManager::SwitchMusic() {
  if (bgMusicAudioSource && ambientMusic)
    bgMusicAudioSource->object().SetActive(ambientMusic->isOn());
}

// SwitchSound runs before Play, so that when the sound is turned on the button's source is already
// active for its own click.
void GameStateManager::Set_AmbientSound() {
  Prefs::SetInt(keys::AmbientSound, ambientSound && ambientSound->isOn() ? 3 : 0);
  SwitchSound();
  if (buttonAudioSource) buttonAudioSource->Play();
}

// The click comes from the button source, so it follows the sound toggle and not the music one.
void GameStateManager::Set_AmbientMusic() {
  Prefs::SetInt(keys::AmbientMusic, ambientMusic && ambientMusic->isOn() ? 3 : 0);
  SwitchMusic();
  if (buttonAudioSource) buttonAudioSource->Play();
}

// Only stores the choice; unlike sound and music, nothing in the scene is switched here.
void GameStateManager::Set_ColorEffect() {
  Prefs::SetInt(keys::AmbientColor, colorEffect && colorEffect->isOn() ? 3 : 0);
  if (buttonAudioSource) buttonAudioSource->Play();
}

}  // namespace outbreak
