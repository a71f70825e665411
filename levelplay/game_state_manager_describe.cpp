// The coordinator's scene-data fields and its calls by name.
#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "levelplay/level_manager.h"
#include "levelplay/text_typer.h"

namespace outbreak {

void GameStateManager::Describe(Reflect<GameStateManager>& r) {
  r.about("The one coordinator of a running level: level settings, timer, pause, settings, "
          "notices, scene changes with the loading read-out, spawning of the player and "
          "companion, and the end of the level with its result screens and the respawn");
  using G = GameStateManager;
  r.field("levelCash", &G::levelCash);
  r.field("useTimeLimit", &G::useTimeLimit);
  r.field("seconds", &G::seconds);
  r.field("minutes", &G::minutes);
  r.field("currentActiveLevel", &G::currentActiveLevel);
  r.field("playerSpawnPoint", &G::playerSpawnPoint);
  r.field("companionSpawnPoint", &G::companionSpawnPoint);
  r.field("InstenceSpawnCompanion", &G::InstenceSpawnCompanion);
  r.field("gamePlayType", &G::gamePlayType);
  r.field("timeCheck", &G::timeCheck);
  r.field("alarmCheck", &G::alarmCheck);
  r.field("timeText", &G::timeText);
  r.field("timeBar", &G::timeBar);
  r.field("source", &G::source);
  r.field("alarm", &G::alarm);
  r.field("winEffect", &G::winEffect);
  r.field("loseEffect", &G::loseEffect);
  r.field("gamePauseScreen", &G::gamePauseScreen);
  r.field("ambientSound", &G::ambientSound);
  r.field("ambientMusic", &G::ambientMusic);
  r.field("colorEffect", &G::colorEffect);
  r.field("buttonAudioSource", &G::buttonAudioSource);
  r.field("bgMusicAudioSource", &G::bgMusicAudioSource);
  r.field("canvasSceneName", &G::canvasSceneName);
  r.field("loadingScreen", &G::loadingScreen);
  r.field("loadingRadial", &G::loadingRadial);
  r.field("loadingRadial1", &G::loadingRadial1);
  r.field("loadingText", &G::loadingText);
  r.field("HeadShoot", &G::HeadShoot);
  r.field("MoneyADDTextPanal", &G::MoneyADDTextPanal);
  r.field("MoneyText", &G::MoneyText);
  r.field("BulletPanal", &G::BulletPanal);
  r.field("BulletText", &G::BulletText);
  r.field("HealthPanal", &G::HealthPanal);
  r.field("HealthText", &G::HealthText);
  r.field("totalkilledZombies", &G::totalkilledZombies);
  r.field("HeadshotsRate", &G::HeadshotsRate);
  r.field("BulletesEarned", &G::BulletesEarned);
  r.field("totalZombiesText", &G::totalZombiesText);
  r.field("HeadshotRateText", &G::HeadshotRateText);
  r.field("BulletEarnedText", &G::BulletEarnedText);
  r.field("HealthQuantity", &G::HealthQuantity);
  r.field("BombQuantity", &G::BombQuantity);
  r.field("healthButton", &G::healthButton);
  r.field("pistol_button", &G::pistol_button);
  r.field("Gun_button", &G::Gun_button);
  r.field("PauseButton", &G::PauseButton);
  r.field("Touchpad", &G::Touchpad);
  r.field("GameControlPanal", &G::GameControlPanal);
  r.field("gameObjectiveScreen", &G::gameObjectiveScreen);
  r.field("skipButton", &G::skipButton);
  r.field("gameObjectivePanelWithoutCutScene", &G::gameObjectivePanelWithoutCutScene);
  r.field("objectiveTextTyperwithOutCutScene", &G::objectiveTextTyperwithOutCutScene);
  r.field("objectiveText", &G::objectiveText);
  r.field("DistenceText", &G::DistenceText);
  r.field("OnStayMissionPanal", &G::OnStayMissionPanal);
  r.field("MissionProgressBar", &G::MissionProgressBar);
  r.field("fadeIn", &G::fadeIn);
  r.field("infoDialoge", &G::infoDialoge);
  r.field("PlayerForHealth", &G::PlayerForHealth);
  r.field("First_levelCompletedScreen", &G::First_levelCompletedScreen);
  r.field("levelCompletedScreen", &G::levelCompletedScreen);
  r.field("currentEarnedCash", &G::currentEarnedCash);
  r.field("gameRateScreen", &G::gameRateScreen);
  r.field("levelcomplete_Unlimited_panel", &G::levelcomplete_Unlimited_panel);
  r.field("currentEarnedCash_unlimited", &G::currentEarnedCash_unlimited);
  r.field("mianmenuButton", &G::mianmenuButton);
  r.field("nextButtonm", &G::nextButtonm);
  r.field("FakeHome", &G::FakeHome);
  r.field("level5POP", &G::level5POP);
  r.field("SkullSound", &G::SkullSound);
  r.field("First_levelFailScreen", &G::First_levelFailScreen);
  r.field("levelFailScreen", &G::levelFailScreen);
  r.field("levelFailWait", &G::levelFailWait);
  r.field("levelFailFinal", &G::levelFailFinal);
  r.field("timesUpText", &G::timesUpText);
  r.field("skipLevel", &G::skipLevel);
  r.field("customGranede", &G::customGranede);
  r.field("players", &G::players);
  r.field("PlayerAndCompanion", &G::PlayerAndCompanion);
  r.field("currentPlayer", &G::currentPlayer);
  r.field("CurrentCompanion", &G::CurrentCompanion);
  r.field("PCCamera", &G::PCCamera);
  r.field("PCamera", &G::PCamera);
  r.field("PCCameraClone", &G::PCCameraClone);
  r.field("PCameraClone", &G::PCameraClone);
  r.field("ActorHUD", &G::ActorHUD);
  r.field("PMode", &G::PMode);
  r.field("PModeHealth", &G::PModeHealth);
  r.field("PModeStemina", &G::PModeStemina);
  r.field("PCMode", &G::PCMode);
  r.field("PHealth", &G::PHealth);
  r.field("PStemina", &G::PStemina);
  r.field("CHealth", &G::CHealth);
  r.field("CStemina", &G::CStemina);
  r.field("PPortraitMask", &G::PPortraitMask);
  r.field("CPortraitMask", &G::CPortraitMask);
  r.field("PlayerButton", &G::PlayerButton);
  r.field("CompanionButton", &G::CompanionButton);
  r.field("PlayerArrow", &G::PlayerArrow);
  r.field("PlayerArrowRedrerViewPort", &G::PlayerArrowRedrerViewPort);
  r.field("Melee", &G::Melee);
  r.field("Revolver", &G::Revolver);
  r.field("Rifle", &G::Rifle);
  r.field("Grenade", &G::Grenade);
  r.field("AttackButton", &G::AttackButton);
  r.field("JoyStickButton", &G::JoyStickButton);

  r.call("OkButton", &G::OkButton);
  r.call("SkipCutScene", &G::SkipCutScene);
  r.call("CutSceneCompleted", &G::CutSceneCompleted);
  r.call("CutSceneCompleted11", &G::CutSceneCompleted11);
  r.call("DisableInputPanal", &G::DisableInputPanal);
  r.call("HideTouchPad", &G::HideTouchPad);
  r.call("ShowTouchPad", &G::ShowTouchPad);
  r.call("PauseGame", &G::PauseGame);
  r.call("ResumeGame", &G::ResumeGame);
  r.call("RetryButton", &G::RetryButton);
  r.call("MainMenuButton", &G::MainMenuButton);
  r.call("LevelsButton", &G::LevelsButton);
  r.call("Show", &G::Show);
  r.call("ShowHeadShot", &G::ShowHeadShot);
  r.call("ShowMoneyRewardedText", &G::ShowMoneyRewardedText);
  r.call("ShowBulletRewardedText", &G::ShowBulletRewardedText);
  r.call("ShowHealthRewarded", &G::ShowHealthRewarded);
  r.call("SetTrue", &G::SetTrue);
  r.call("SetFalse", &G::SetFalse);
  r.call("ToggleObject", &G::ToggleObject);
  r.call("InitializeSettings", &G::InitializeSettings);
  r.call("Set_AmbientSound", &G::Set_AmbientSound);
  r.call("Set_AmbientMusic", &G::Set_AmbientMusic);
  r.call("Set_ColorEffect", &G::Set_ColorEffect);
  // The delayed forms of LevelCompleted and LevelFailed take the delay in seconds; a call by
  // name carries no argument, so they go under names of their own.
  r.call("LevelCompleted", static_cast<void (G::*)()>(&G::LevelCompleted));
  r.call("LevelCompletedAfter", static_cast<void (G::*)(int)>(&G::LevelCompleted));
  r.call("LevelCompleteSecond", &G::LevelCompleteSecond);
  r.call("levelCOmpleteForUnlimitedLevel", &G::levelCOmpleteForUnlimitedLevel);
  r.call("LevelFailed", static_cast<void (G::*)()>(&G::LevelFailed));
  r.call("LevelFailedAfter", static_cast<void (G::*)(int)>(&G::LevelFailed));
  r.call("LevelFailedSecond", &G::LevelFailedSecond);
  r.call("LevelFailedFinal", &G::LevelFailedFinal);
  r.call("TimeFailed", &G::TimeFailed);
  r.call("WatchVideoForRespawn", &G::WatchVideoForRespawn);
  r.call("NextButton", &G::NextButton);
  r.call("offpopUppanel", &G::offpopUppanel);
  r.call("SpawnPlayer", &G::SpawnPlayer);
  r.call("SetPlayerToButton", &G::SetPlayerToButton);
  r.call("spwnMyCOmpanion", &G::spwnMyCOmpanion);
  r.call("SpawnCompanion", &G::SpawnCompanion);
  r.call("ShowHudView", &G::ShowHudView);
  r.call("EnableCurrentPlayerDirectionArrow", &G::EnableCurrentPlayerDirectionArrow);
  r.call("healthFull", &G::healthFull);
  DescribeTutorial(r);
}

OUTBREAK_COMPONENT(GameStateManager)

}  // namespace outbreak
