#pragma once
// The one coordinator of a running level: level settings, timer, pause, settings, notices,
// scene changes with the loading read-out, spawning of the player and companion, and the end of
// the level with its result screens and the respawn.
#include <memory>
#include <string>
#include <vector>

#include "levelplay/game_play_type.h"
#include "levelplay/player_companion.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace outbreak {

class InfoDialoge;
class LevelManager;
class TextTyper;

class GameStateManager : public Component {
 public:
  static GameStateManager* instance;
  static int rateScreenCounter;  // level completions of this launch, from 1

  // Level settings, handed over by the level bootstrap.
  int levelCash = 0;
  bool useTimeLimit = false;
  float seconds = 59;
  float minutes = 0;
  Ref<LevelManager> currentActiveLevel;
  Ref<SceneObject> playerSpawnPoint;
  Ref<SceneObject> companionSpawnPoint;
  bool InstenceSpawnCompanion = false;
  GamePlayType gamePlayType = GamePlayType::Player;

  // Timer and sound.
  bool timeCheck = false;
  bool alarmCheck = false;
  Ref<Text> timeText;
  Ref<SceneObject> timeBar;
  Ref<AudioSource> source;
  std::string alarm, winEffect, loseEffect;

  // Pause screen and settings.
  Ref<SceneObject> gamePauseScreen;
  Ref<Toggle> ambientSound, ambientMusic, colorEffect;
  Ref<AudioSource> buttonAudioSource;
  Ref<AudioSource> bgMusicAudioSource;

  // Scene loading.
  std::string canvasSceneName = "Menus";
  Ref<SceneObject> loadingScreen;
  Ref<Image> loadingRadial, loadingRadial1;
  Ref<Text> loadingText;

  // Reward notices.
  Ref<SceneObject> HeadShoot;
  Ref<SceneObject> MoneyADDTextPanal;
  Ref<Text> MoneyText;
  Ref<SceneObject> BulletPanal;
  Ref<Text> BulletText;
  Ref<SceneObject> HealthPanal;
  Ref<Text> HealthText;

  // Statistics.
  int totalkilledZombies = 0;
  std::vector<int> HeadshotsRate;
  std::vector<int> BulletesEarned;
  Ref<Text> totalZombiesText, HeadshotRateText, BulletEarnedText;

  // Consumables and controls.
  Ref<Text> HealthQuantity, BombQuantity;
  Ref<SceneObject> healthButton;
  Ref<SceneObject> pistol_button, Gun_button, PauseButton, Touchpad, GameControlPanal;

  // Objective panels.
  Ref<SceneObject> gameObjectiveScreen, skipButton, gameObjectivePanelWithoutCutScene;
  Ref<TextTyper> objectiveTextTyperwithOutCutScene;
  std::string objectiveText;

  // Used by other components through `instance`.
  Ref<InfoDialoge> infoDialoge;
  Ref<Text> DistenceText;
  Ref<SceneObject> OnStayMissionPanal, MissionProgressBar, fadeIn;
  Ref<SceneObject> PlayerForHealth;

  // Result screens.
  Ref<SceneObject> First_levelCompletedScreen, levelCompletedScreen;
  Ref<Text> currentEarnedCash;
  Ref<SceneObject> gameRateScreen;
  Ref<SceneObject> levelcomplete_Unlimited_panel;
  Ref<Text> currentEarnedCash_unlimited;
  Ref<SceneObject> mianmenuButton, nextButtonm, FakeHome, level5POP;
  Ref<AudioSource> SkullSound;
  Ref<SceneObject> First_levelFailScreen, levelFailScreen, levelFailWait, levelFailFinal;
  Ref<Text> timesUpText;
  // Why a death lost the level, on the failure screen where "Time Over." stands for a time over.
  Ref<Text> failReasonText;
  std::string heroKilledText = "You Were Killed.";
  std::string companionKilledText = "Your Companion Was Killed.";
  Ref<SceneObject> skipLevel;
  Ref<SceneObject> customGranede;  // a template, copied over the player on a respawn

  // Characters, cameras, status panels, portraits and weapon buttons.
  Ref<SceneObject> players;
  PlayerCompanion PlayerAndCompanion;
  Ref<SceneObject> currentPlayer, CurrentCompanion;
  Ref<SceneObject> PCCamera, PCamera, PCCameraClone, PCameraClone;
  Ref<SceneObject> ActorHUD;
  Ref<SceneObject> PMode, PModeHealth, PModeStemina;
  Ref<SceneObject> PCMode, PHealth, PStemina, CHealth, CStemina;
  Ref<SceneObject> PPortraitMask, CPortraitMask, PlayerButton, CompanionButton;
  Ref<SceneObject> PlayerArrow, PlayerArrowRedrerViewPort;
  Ref<SceneObject> Melee, Revolver, Rifle, Grenade;
  Ref<SceneObject> AttackButton, JoyStickButton;

  // The in-level tutorial: its panel and hints, and the HUD parts its steps lay out.
  Ref<SceneObject> TutorialPanal, TrackpadTutorial, JoyStickTutorial, AxeSelect, AxeAttack;
  Ref<SceneObject> RevolverTutorial, RifleTutorial, GrenadeTutorial;
  Ref<SceneObject> Radar, Indicator, playerhealthbarnew;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnRemove() override;

  // Level start.
  void SetCurrentLevelObjective(int getLevelCash, bool getUseTime, float getSeconds,
                                float getMinutes, LevelManager* currentLevel,
                                SceneObject* spawnPoint, GamePlayType type);
  void SetCurrentLevelObjective(int getLevelCash, bool getUseTime, float getSeconds,
                                float getMinutes, LevelManager* currentLevel,
                                SceneObject* PlayerSpawnPoint, SceneObject* CompanionSpawnPoint,
                                GamePlayType type, bool instenceSpawnCompanion);
  void OkButton();
  void SkipCutScene();
  void CutSceneCompleted() {}
  void CutSceneCompleted11();
  void DisableInputPanal();
  void HideTouchPad();
  void ShowTouchPad();

  // Pause and scene changes.
  void PauseGame();
  void ResumeGame();
  void RetryButton();
  void MainMenuButton();
  void LevelsButton();

  // Read-outs and notices.
  void Show(int Distence);
  void ShowHeadShot();
  void ShowMoneyRewardedText(int money);
  void ShowBulletRewardedText(int money);
  void ShowHealthRewarded(int money);

  // Button helpers of the scene data.
  void SetTrue(SceneObject* target);
  void SetFalse(SceneObject* target);
  void ToggleObject(SceneObject* target);

  // Settings on the pause screen.
  void InitializeSettings();
  void Set_AmbientSound();
  void Set_AmbientMusic();
  void Set_ColorEffect();

  // Level end and the result screens.
  void LevelCompleted();
  void LevelCompleted(int time);
  void LevelCompleteSecond();
  void levelCOmpleteForUnlimitedLevel();
  void LevelFailed();
  void LevelFailed(int time);
  void LevelFailedSecond();
  void LevelFailedFinal();
  void TimeFailed();
  // A character whose death fails the level has died: the failure screen that follows names it.
  void CharacterFell(const SceneObject& character);
  void WatchVideoForRespawn();
  void NextButton();
  void offpopUppanel();

  // Player and companion.
  void SpawnPlayer();
  void SetPlayerToButton(SceneObject* Player);
  void spwnMyCOmpanion();
  void SpawnCompanion();
  void ShowHudView();
  void EnableCurrentPlayerDirectionArrow(int index);
  void healthFull();

  // The in-level tutorial: lays out the controls for the step stored in the profile.
  void TutorialVsInput();
  void OFFtutorial();
  void RevolverTutorialMethod();
  void RifleTutorialMethod();
  void GrenadeTutorialMethod();
  void EnableRevolver();
  void off();
  void enable();

  static void Describe(Reflect<GameStateManager>& r);
  static void DescribeTutorial(Reflect<GameStateManager>& r);
  static void ResetClassState() {
    instance = nullptr;
    rateScreenCounter = 1;
  }

 private:
  // Whether this scene is the campaign's (a level loader shows its level), read at start: a fight
  // outside it (the arena) is no level of the story.
  bool InCampaign() const { return inCampaign_; }
  bool inCampaign_ = true;
  // The reason the pending failure screen will give; the first death while one is pending.
  std::string failReason_;

  void TimerStep();
  void SwitchSound();
  void SwitchMusic();
  void SetCrosshairVisible(bool visible);
  // Closes a dialog left open over the result screens (it draws above them).
  void CloseDialogOverResults();
  // The interstitial policy of the ads facade, for every place here that asks for one.
  void RequestInterstitial();
  void ChangeScene(const std::string& scene);
  Sequence LoadingSequence(std::string scene);
  Sequence HideAfter(Ref<SceneObject> panel, float wait);
  Sequence Respawn(Ref<SceneObject> player);
  Ref<SceneObject> PlaceCharacter(const Ref<SceneObject>& current,
                                  const Ref<SceneObject>& original, const Ref<SceneObject>& point);
  Ref<SceneObject> FreshCameraRig(const Ref<SceneObject>& rig, const Ref<SceneObject>& old);
  void ShowNotice(const Ref<SceneObject>& panel, const Ref<Text>& label, int amount);
};

}  // namespace outbreak
