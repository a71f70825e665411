// The coordinator's scene-data fields and its calls by name.
#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "levelplay/level_manager.h"
#include "levelplay/text_typer.h"

namespace outbreak {

// Binds the names used in scene data to the coordinator's members and methods. Each field entry
// pairs a name with a member pointer and a short text, and each call entry pairs a name with a
// method. Everything goes into the one reflector passed in: the general text first, then the
// fields, then the calls, and last the tutorial's share through DescribeTutorial. No coordinator
// is touched, since only pointers to members are used, which is why the method can be static. A
// value loaded through a field is a starting value: OnStart, OnFrame and SetCurrentLevelObjective
// overwrite several of them.
void GameStateManager::Describe(Reflect<GameStateManager>& r) {
  r.about("The one coordinator of a running level: level settings, timer, pause, settings, "
          "notices, scene changes with the loading read-out, spawning of the player and "
          "companion, and the end of the level with its result screens and the respawn");
  using G = GameStateManager;
  // The cash, the time limit, the two parts of the time, the level and the player's spawn point
  // are all replaced by SetCurrentLevelObjective, so values from scene data count only until the
  // level is handed over.
  r.field("levelCash", &G::levelCash, "cash paid on completion");
  r.field("useTimeLimit", &G::useTimeLimit, "the level has a time limit");
  // Together with minutes this is one clock: 1 and 30 stand for 90 seconds. TimerStep counts this
  // part down and refills it with 59 when it takes a minute, so the fraction matters and the field
  // is a float.
  r.field("seconds", &G::seconds, "seconds part of the remaining time");
  r.field("minutes", &G::minutes, "minutes part of the remaining time");
  r.field("currentActiveLevel", &G::currentActiveLevel,
          "the level's settings component (kept, not otherwise used)");
  r.field("playerSpawnPoint", &G::playerSpawnPoint, "where the player and the companion appear");
  // Written only by the longer form of SetCurrentLevelObjective, as are the next two fields; after
  // the shorter form they keep what they had.
  r.field("companionSpawnPoint", &G::companionSpawnPoint,
          "where the player and the companion appear");
  r.field("InstenceSpawnCompanion", &G::InstenceSpawnCompanion,
          "a companion is spawned with the player");
  r.field("gamePlayType", &G::gamePlayType, "Player (0) or PlayerWithCompanion (1)");
  // OnStart clears it whatever the scene data says, and OkButton and ResumeGame set it. While it
  // is false TimerStep does nothing.
  r.field("timeCheck", &G::timeCheck,
          "the level timer and the level are live; false before the level starts and after it has "
          "ended");
  // Loaded as true it would keep the alarm silent, because TimerStep plays the sound only while
  // this is false.
  r.field("alarmCheck", &G::alarmCheck, "the ten-second alarm has played in this level run");
  r.field("timeText", &G::timeText, "the remaining time");
  r.field("timeBar", &G::timeBar, "the time display, shown only in timed levels");
  // OnStart replaces any value given here with the audio source on the coordinator's own object.
  // Without one there, the alarm and the failure sound are skipped.
  r.field("source", &G::source,
          "the coordinator's own audio source, taken from its own object at start");
  // The three sounds are clip names, strings handed to PlayOneShot on `source`, and not references
  // to audio objects.
  r.field("alarm", &G::alarm, "ten-second alarm, success and failure sounds");
  r.field("winEffect", &G::winEffect, "ten-second alarm, success and failure sounds");
  r.field("loseEffect", &G::loseEffect, "ten-second alarm, success and failure sounds");
  r.field("gamePauseScreen", &G::gamePauseScreen, "pause screen and settings");
  // Mirrors of the profile, where 3 is on and 0 is off. InitializeSettings sets them on enable,
  // and the Set_ calls write the player's choice back.
  r.field("ambientSound", &G::ambientSound, "pause screen and settings");
  r.field("ambientMusic", &G::ambientMusic, "pause screen and settings");
  r.field("colorEffect", &G::colorEffect, "pause screen and settings");
  // Turning the sound off deactivates the whole object that holds this source, and the music
  // source below is treated the same way. Anything else on those objects goes off with them, so
  // each source needs an object of its own.
  r.field("buttonAudioSource", &G::buttonAudioSource, "pause screen and settings");
  r.field("bgMusicAudioSource", &G::bgMusicAudioSource, "pause screen and settings");
  // Both MainMenuButton and LevelsButton load this scene; RetryButton ignores it and reloads the
  // running one. The class gives "Menus" when scene data says nothing.
  r.field("canvasSceneName", &G::canvasSceneName, "scene loading");
  r.field("loadingScreen", &G::loadingScreen, "scene loading");
  // Both radials get the same fill, from 0 to 1, and either may be left out, since the loading
  // sequence tests each one.
  r.field("loadingRadial", &G::loadingRadial, "scene loading");
  r.field("loadingRadial1", &G::loadingRadial1, "scene loading");
  r.field("loadingText", &G::loadingText, "scene loading");
  // Taken down 1 second after it is raised; the three panels that follow stay for 1.5 seconds and
  // are also hidden whenever the coordinator is enabled.
  r.field("HeadShoot", &G::HeadShoot, "reward notices");
  r.field("MoneyADDTextPanal", &G::MoneyADDTextPanal, "reward notices");
  r.field("MoneyText", &G::MoneyText, "reward notices");
  r.field("BulletPanal", &G::BulletPanal, "reward notices");
  r.field("BulletText", &G::BulletText, "reward notices");
  r.field("HealthPanal", &G::HealthPanal, "reward notices");
  r.field("HealthText", &G::HealthText, "reward notices");
  // Handed to LevelKillCount::Read on each frame and then written to its label, so it is a
  // read-out and not a place to store a count.
  r.field("totalkilledZombies", &G::totalkilledZombies, "statistics");
  // Indexed by the chosen level, counted from 0, like the table after it. With three entries level
  // 2 shows the last one, and level 3 leaves the label as it was.
  r.field("HeadshotsRate", &G::HeadshotsRate, "statistics");
  r.field("BulletesEarned", &G::BulletesEarned, "statistics");
  r.field("totalZombiesText", &G::totalZombiesText, "statistics");
  r.field("HeadshotRateText", &G::HeadshotRateText, "statistics");
  r.field("BulletEarnedText", &G::BulletEarnedText, "statistics");
  // A text label, as is the bomb label next to it. The counts themselves are in the profile, and
  // OnStart copies them here once.
  r.field("HealthQuantity", &G::HealthQuantity, "the health-pack count");
  r.field("BombQuantity", &G::BombQuantity, "consumables and controls");
  r.field("healthButton", &G::healthButton, "consumables and controls");
  // OnFrame shows this button and the next one as opposites: this one in the campaign's levels 0
  // and 1, the other everywhere else.
  r.field("pistol_button", &G::pistol_button, "consumables and controls");
  r.field("Gun_button", &G::Gun_button, "consumables and controls");
  r.field("PauseButton", &G::PauseButton, "consumables and controls");
  r.field("Touchpad", &G::Touchpad, "consumables and controls");
  r.field("GameControlPanal", &G::GameControlPanal,
          "attack button, movement stick, the control panel");
  r.field("gameObjectiveScreen", &G::gameObjectiveScreen, "objective panels");
  r.field("skipButton", &G::skipButton, "objective panels");
  r.field("gameObjectivePanelWithoutCutScene", &G::gameObjectivePanelWithoutCutScene,
          "objective panels");
  // Types out objectiveText when SkipCutScene opens the panel. Without a typer the panel still
  // opens, but nothing is typed.
  r.field("objectiveTextTyperwithOutCutScene", &G::objectiveTextTyperwithOutCutScene,
          "objective panels");
  r.field("objectiveText", &G::objectiveText, "objective panels");
  // Show writes it, a distance of 35 as "35m".
  r.field("DistenceText", &G::DistenceText, "used by other components through `instance`");
  r.field("OnStayMissionPanal", &G::OnStayMissionPanal,
          "used by other components through `instance`");
  r.field("MissionProgressBar", &G::MissionProgressBar,
          "used by other components through `instance`");
  r.field("fadeIn", &G::fadeIn, "used by other components through `instance`");
  r.field("infoDialoge", &G::infoDialoge, "used by other components through `instance`");
  r.field("PlayerForHealth", &G::PlayerForHealth,
          "the object tagged \"Player\", refreshed every frame");
  r.field("First_levelCompletedScreen", &G::First_levelCompletedScreen,
          "first success screen, shown for 2 s");
  r.field("levelCompletedScreen", &G::levelCompletedScreen, "main success screen");
  r.field("currentEarnedCash", &G::currentEarnedCash,
          "\"Cash earned : \" line of the success screen");
  r.field("gameRateScreen", &G::gameRateScreen, "rate-the-game offer");
  r.field("levelcomplete_Unlimited_panel", &G::levelcomplete_Unlimited_panel,
          "success panel of the endless level");
  r.field("currentEarnedCash_unlimited", &G::currentEarnedCash_unlimited,
          "its \"Cash earned : \" line");
  r.field("mianmenuButton", &G::mianmenuButton,
          "buttons and a pop-up of the success screen adjusted per level");
  // While the stored UnlimitedLevel is 100, OnFrame hides this button on each frame, so showing it
  // from elsewhere does not last.
  r.field("nextButtonm", &G::nextButtonm,
          "buttons and a pop-up of the success screen adjusted per level");
  r.field("FakeHome", &G::FakeHome,
          "buttons and a pop-up of the success screen adjusted per level");
  r.field("level5POP", &G::level5POP,
          "buttons and a pop-up of the success screen adjusted per level");
  r.field("SkullSound", &G::SkullSound, "played when the first success screen is shown");
  r.field("First_levelFailScreen", &G::First_levelFailScreen,
          "first failure screen, shown for 2 s");
  r.field("levelFailScreen", &G::levelFailScreen, "main failure screen");
  // TimeFailed looks at whether this stage is active: if it is absent or hidden, the final stage
  // is raised at once, so the player is not left on a failure screen with no buttons.
  r.field("levelFailWait", &G::levelFailWait,
          "failure stage with the countdown of `LeveFailWaitRadial`");
  r.field("levelFailFinal", &G::levelFailFinal, "final failure stage");
  // Shares the failure screen with the next field. TimeFailed shows this one and hides that one,
  // so that two reasons are not read together.
  r.field("timesUpText", &G::timesUpText, "\"Time Over.\" line");
  r.field("failReasonText", &G::failReasonText,
          "the failure screen's line naming the death that lost the level");
  // This and the next are the wording itself, not labels; the class has default sentences that
  // scene data can replace.
  r.field("heroKilledText", &G::heroKilledText, "the reason given when the player is killed");
  r.field("companionKilledText", &G::companionKilledText,
          "the reason given when the companion is killed");
  r.field("skipLevel", &G::skipLevel,
          "hidden together with the info dialog opened by the respawn button");
  r.field("customGranede", &G::customGranede, "a template, copied over the player on a respawn");
  r.field("players", &G::players, "the player character of Player levels");
  r.field("PlayerAndCompanion", &G::PlayerAndCompanion,
          "the pair used in PlayerWithCompanion levels");
  r.field("currentPlayer", &G::currentPlayer, "the spawned characters (run time)");
  r.field("CurrentCompanion", &G::CurrentCompanion, "the spawned characters (run time)");
  r.field("PCCamera", &G::PCCamera,
          "follow-camera rigs for companion and Player levels; `PCCameraClone`, `PCameraClone` "
          "are their spawned copies (run time)");
  r.field("PCamera", &G::PCamera,
          "follow-camera rigs for companion and Player levels; `PCCameraClone`, `PCameraClone` "
          "are their spawned copies (run time)");
  r.field("PCCameraClone", &G::PCCameraClone,
          "characters, cameras, status panels, portraits and weapon buttons");
  r.field("PCameraClone", &G::PCameraClone,
          "characters, cameras, status panels, portraits and weapon buttons");
  r.field("ActorHUD", &G::ActorHUD, "the kit's actor heads-up display");
  r.field("PMode", &G::PMode, "single-character status panel and its health and stamina bars");
  r.field("PModeHealth", &G::PModeHealth,
          "single-character status panel and its health and stamina bars");
  r.field("PModeStemina", &G::PModeStemina,
          "single-character status panel and its health and stamina bars");
  r.field("PCMode", &G::PCMode,
          "two-character status panel and the health and stamina bars of player and companion");
  r.field("PHealth", &G::PHealth,
          "two-character status panel and the health and stamina bars of player and companion");
  r.field("PStemina", &G::PStemina,
          "two-character status panel and the health and stamina bars of player and companion");
  r.field("CHealth", &G::CHealth,
          "two-character status panel and the health and stamina bars of player and companion");
  r.field("CStemina", &G::CStemina,
          "two-character status panel and the health and stamina bars of player and companion");
  r.field("PPortraitMask", &G::PPortraitMask, "player and companion portrait buttons");
  r.field("CPortraitMask", &G::CPortraitMask, "player and companion portrait buttons");
  r.field("PlayerButton", &G::PlayerButton, "the portraits' containers");
  r.field("CompanionButton", &G::CompanionButton, "the portraits' containers");
  r.field("PlayerArrow", &G::PlayerArrow, "the current player's checkpoint arrow (run time)");
  r.field("PlayerArrowRedrerViewPort", &G::PlayerArrowRedrerViewPort,
          "the view that renders the arrow");
  r.field("Melee", &G::Melee, "the weapon buttons");
  r.field("Revolver", &G::Revolver, "the weapon buttons");
  r.field("Rifle", &G::Rifle, "the weapon buttons");
  r.field("Grenade", &G::Grenade, "the weapon buttons");
  r.field("AttackButton", &G::AttackButton, "attack button, movement stick, the control panel");
  r.field("JoyStickButton", &G::JoyStickButton, "attack button, movement stick, the control panel");

  // The quoted names are what a call by name has to match, odd spelling and capitals included.
  // Renaming a method leaves them valid, but changing a string here cuts off whatever still uses
  // the old one.
  r.call("OkButton", &G::OkButton);
  r.call("SkipCutScene", &G::SkipCutScene);
  // The method has an empty body; the entry keeps the name callable, and calling it does nothing.
  // CutSceneCompleted11 is the one that shows the control panel.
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
  // Adds cash to the profile besides showing its panel, so calling it just to see the notice pays
  // the player. The three entries below only display the amount given.
  r.call("ShowHeadShot", &G::ShowHeadShot);
  r.call("ShowMoneyRewardedText", &G::ShowMoneyRewardedText);
  r.call("ShowBulletRewardedText", &G::ShowBulletRewardedText);
  r.call("ShowHealthRewarded", &G::ShowHealthRewarded);
  // These three ignore a null target, so an unfilled slot does no harm.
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
  // The method is overloaded, so its bare address does not say which form is meant; the cast picks
  // the one with the int. The failure pair below is told apart in the same way.
  r.call("LevelCompletedAfter", static_cast<void (G::*)(int)>(&G::LevelCompleted));
  r.call("LevelCompleteSecond", &G::LevelCompleteSecond);
  r.call("levelCOmpleteForUnlimitedLevel", &G::levelCOmpleteForUnlimitedLevel);
  r.call("LevelFailed", static_cast<void (G::*)()>(&G::LevelFailed));
  r.call("LevelFailedAfter", static_cast<void (G::*)(int)>(&G::LevelFailed));
  r.call("LevelFailedSecond", &G::LevelFailedSecond);
  // The same method that OnEnable hooks to the failure countdown's Radial, so it can be reached
  // both by name and by that event.
  r.call("LevelFailedFinal", &G::LevelFailedFinal);
  // TimerStep calls this too, after playing the failure sound itself; a call by name ends the
  // level at once and without that sound.
  r.call("TimeFailed", &G::TimeFailed);
  r.call("WatchVideoForRespawn", &G::WatchVideoForRespawn);
  r.call("NextButton", &G::NextButton);
  r.call("offpopUppanel", &G::offpopUppanel);
  // OkButton already calls this as its last step, so a level started there needs no separate call.
  r.call("SpawnPlayer", &G::SpawnPlayer);
  r.call("SetPlayerToButton", &G::SetPlayerToButton);
  r.call("spwnMyCOmpanion", &G::spwnMyCOmpanion);
  r.call("SpawnCompanion", &G::SpawnCompanion);
  r.call("ShowHudView", &G::ShowHudView);
  r.call("EnableCurrentPlayerDirectionArrow", &G::EnableCurrentPlayerDirectionArrow);
  r.call("healthFull", &G::healthFull);
  // The tutorial's panels, hints and step methods are not among the names above; they are left to
  // this call, which fills the same reflector.
  DescribeTutorial(r);
}

OUTBREAK_COMPONENT(GameStateManager)

}  // namespace outbreak
