// The coordinator's side of a level's end: the success stages (story and endless), the failure
// stages with the countdown's final stage, the respawn, and the buttons of the result screens.
// Stages follow each other through delayed calls by name, in game time.

#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "platform/engine/time.h"
#include "platform/kit/actor.h"
#include "platform/kit/camera.h"
#include "platform/kit/health_component.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

// Values of the UnlimitedLevel entry: LevelCompleted replaces the first with the second when an
// endless run ends.
constexpr int kEndlessRunning = 101;
constexpr int kEndlessCompleted = 102;
constexpr int kRated = 3;
constexpr int kLevelGold = 2;
// Both waits count game time, so a paused time scale holds them up.
constexpr float kFirstStageSeconds = 2;
constexpr float kRespawnSeconds = 4;
constexpr float kRespawnFieldOfView = 120;
constexpr float kGrenadeHeight = 5;
constexpr float kRespawnLift = 3;

bool Shown(const Ref<SceneObject>& screen) { return screen && screen->activeSelf(); }

// The cash depends on the level while the gold is a fixed 2. Each call pays again, so a completion
// must reach only one of the two second stages.
void PayLevel(int levelCash) {
  Prefs::AddInt(keys::Cash, levelCash);
  Prefs::AddInt(keys::Gold, kLevelGold);
}

}  // namespace

// ---- success -----------------------------------------------------------------------------

void GameStateManager::LevelCompleted() {
  // A level is won once: a second call while its success screens are up (two bodies coming back
  // in one frame, a counter that goes on counting) would pay it and count it again.
  if (Shown(First_levelCompletedScreen) || Shown(levelCompletedScreen) ||
      Shown(levelcomplete_Unlimited_panel))
    return;
  const int mode = Prefs::GetInt(keys::UnlimitedLevel);
  SetActive(First_levelCompletedScreen, true);
  if (SkullSound) SkullSound->Play();
  if (mode == kEndlessRunning) {
    Prefs::SetInt(keys::UnlimitedLevel, kEndlessCompleted);
    CallLater("levelCOmpleteForUnlimitedLevel", kFirstStageSeconds);
  } else {
    CallLater("LevelCompleteSecond", kFirstStageSeconds);
  }
}

// The delay is in seconds and comes on top of the first stage: with 3, the first screen shows
// after 3 s and the result screen after 5 s.
void GameStateManager::LevelCompleted(int time) {
  CallLater("LevelCompleted", static_cast<float>(time));
}

void GameStateManager::LevelCompleteSecond() {
  SetActive(First_levelCompletedScreen, false);
  timeCheck = false;
  if (Prefs::GetInt(keys::RateGame) != kRated && rateScreenCounter % 2 == 0)
    SetActive(gameRateScreen, true);
  ++rateScreenCounter;
  Prefs::AddInt(keys::myCurrentlevel, 1);
  PayLevel(levelCash);
  SetText(currentEarnedCash, "Cash earned : " + std::to_string(levelCash));
  SetActive(levelCompletedScreen, true);
  switch (Prefs::GetInt(keys::CurrentSelectedLevel)) {
    case 0:
      SetActive(mianmenuButton, false);
      break;
    case 1:
    case 2:
      SetActive(nextButtonm, false);
      SetActive(FakeHome, true);
      break;
    case 3:
      SetActive(level5POP, true);
      break;
    default:
      break;
  }
  // A fight outside the campaign has no next level: its screen offers the fight again or the menu.
  const bool campaign = InCampaign();
  if (!campaign) {
    SetActive(nextButtonm, false);
    SetActive(FakeHome, false);
    SetActive(level5POP, false);
    SetActive(mianmenuButton, true);
  }
  if (source) source->PlayOneShot(winEffect);
  if (infoDialoge) infoDialoge->object().SetActive(false);
  // Replaying an older level unlocks nothing, and neither does a fight outside the campaign (the
  // arena, whose scene no level loader runs).
  if (campaign && Prefs::GetInt(keys::UnlimitedLevel) != kEndlessRunning &&
      Prefs::GetInt(keys::CurrentSelectedLevel) >= Prefs::GetInt(keys::CurrentLevelOfStoryOne))
    Prefs::AddInt(keys::CurrentLevelOfStoryOne, 1);
  SetCrosshairVisible(false);
  RequestInterstitial();
  Time::SetTimeScale(kPausedTimeScale);
}

// The endless result pays like the story one but unlocks no level and asks for no rating.
void GameStateManager::levelCOmpleteForUnlimitedLevel() {
  SetActive(First_levelCompletedScreen, false);
  timeCheck = false;
  PayLevel(levelCash);
  SetActive(levelcomplete_Unlimited_panel, true);
  SetText(currentEarnedCash_unlimited, "Cash earned : " + std::to_string(levelCash));
  Time::SetTimeScale(kPausedTimeScale);
}

// ---- failure -----------------------------------------------------------------------------

void GameStateManager::LevelFailed() {
  SetActive(First_levelFailScreen, true);
  CallLater("LevelFailedSecond", kFirstStageSeconds);
}

void GameStateManager::LevelFailed(int time) {
  CallLater("LevelFailed", static_cast<float>(time));
}

void GameStateManager::CharacterFell(const SceneObject& character) {
  // The first death is the one that lost the level: a second during its 7 s (the companion
  // after the player) is not the reason the screen gives.
  if (!failReason_.empty()) return;
  failReason_ = CurrentCompanion.get() == &character ? companionKilledText : heroKilledText;
}

void GameStateManager::LevelFailedSecond() {
  SetActive(First_levelFailScreen, false);
  timeCheck = false;
  SetActive(levelFailScreen, true);
  // The death that started this screen is its reason, in the place of a time over that came
  // while it was pending. A failure asked for by name, with no death behind it, names none.
  if (!failReason_.empty() && failReasonText) {
    failReasonText->text = failReason_;
    failReasonText->object().SetActive(true);
    if (timesUpText) timesUpText->object().SetActive(false);
  }
  failReason_.clear();
  SetActive(levelFailFinal, true);
  SetActive(levelFailWait, false);
  CloseDialogOverResults();
  SetCrosshairVisible(false);
  RequestInterstitial();
}

// The info dialog draws above the result screens, for the notices their own buttons open; a
// dialog the fight left open would otherwise lie over the failure screen's buttons.
void GameStateManager::CloseDialogOverResults() {
  if (infoDialoge) infoDialoge->HideDialoges();
}

void GameStateManager::LevelFailedFinal() {
  SetActive(levelFailScreen, true);
  SetActive(levelFailWait, false);
  SetActive(levelFailFinal, true);
  Time::SetTimeScale(kPausedTimeScale);
  timeCheck = false;
  if (timesUpText) timesUpText->object().SetActive(false);
  CloseDialogOverResults();
}

// ---- respawn -----------------------------------------------------------------------------

void GameStateManager::WatchVideoForRespawn() {
  if (infoDialoge) infoDialoge->ShowInformation("Rewarded video can not loaded", skipLevel.get());
  if (SceneObject* main = engine().FindWithTag("MainCamera"))
    if (auto* camera = main->GetComponentInChildren<Camera>(true))
      camera->fieldOfView = kRespawnFieldOfView;
  SetActive(levelFailScreen, false);
  SetActive(levelFailWait, false);
  SetActive(levelFailFinal, false);
  // The copy is placed before Respawn lifts the player, so the height of 5 counts from where the
  // player fell: at height 1 it appears at 6.
  if (customGranede && currentPlayer)
    engine().Copy(*customGranede, currentPlayer->transform.position() + Vec3(0, kGrenadeHeight, 0),
                  IdentityRotation());
  // A respawn from the countdown's final stage would otherwise wait its 4 s at the paused scale,
  // with the player switched off behind a hidden screen, for good.
  if (Time::timeScale() <= kPausedTimeScale) Time::SetTimeScale(1);
  StartSequence(Respawn(currentPlayer));
}

// Takes the reference by value, so the sequence keeps the same character across the wait even if
// currentPlayer changes meanwhile.
Sequence GameStateManager::Respawn(Ref<SceneObject> player) {
  if (player) {
    if (auto* health = player->GetComponentInChildren<HealthComponent>(true))
      health->RespawnPlayer();
    if (auto* actor = player->GetComponentInChildren<Actor>(true)) actor->IsAlive = true;
    player->transform.Translate(Vec3(0, kRespawnLift, 0));
    // The character is revived and moved first, then stays switched off for the 4 s wait and comes
    // back at its new place.
    player->SetActive(false);
  }
  co_await Wait(kRespawnSeconds);
  SetActive(player, true);
  // Set only after the wait, so the time away is not covered by it.
  timeCheck = true;
}

// ---- result screen buttons ---------------------------------------------------------------

void GameStateManager::NextButton() {
  Prefs::SetInt(keys::comming_From_Pause, 0);
  std::string target;
  if (Prefs::GetInt(keys::GoToWeaponsStore) == 1) {
    // The way through the weapon store selects the newest unlocked level and does not count up
    // from the one just played.
    Prefs::SetInt(keys::CurrentSelectedLevel, Prefs::GetInt(keys::CurrentLevelOfStoryOne));
    target = "Menus";
  } else {
    // The sum decides the scene: after level 0 it is 1 and play goes straight on; after level 1 it
    // is 2, and the menus open at the level selection.
    const int next = Prefs::AddInt(keys::CurrentSelectedLevel, 1);
    if (next > 1) {
      Prefs::SetInt(keys::openlevelSelection, 1);
      target = "Menus";
    } else {
      target = "GamePlay";
    }
  }
  ChangeScene(target);
}

void GameStateManager::offpopUppanel() {
  SetActive(level5POP, false);
}

}  // namespace outbreak
