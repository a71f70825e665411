/*
 * Drives the main menu as a hub: buttons switch panels, load scenes, open web pages or answer with
 * a dialog. Progress flags in Prefs decide what is shown, and some handlers write those flags
 * back, so a press can change what a later OnEnable, OnStart or OnFrame does. The weapon,
 * inventory and shop buttons refuse until story progress leaves 0, while the missions button stays
 * open. OnFrame re-applies the reward timers from the flags, so it has the last word on them.
 */
#include "frontend/main_menu.h"

#include "ads/interstitial_rule.h"
#include "frontend/character_selection.h"
#include "frontend/front_end_ui.h"
#include "frontend/settings.h"
#include "platform/services/application.h"
#include "platform/services/screen_settings.h"
#include "platform/services/web_links.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/daily_reward1.h"
#include "retention/daily_reward2.h"

namespace outbreak {

namespace {

constexpr int kNameStillToAsk = 3;
// LevelSelect::loadUnlimitedLevel writes the same number to the same key; change both together, so
// that the two ways into the endless level stay alike.
constexpr int kEndlessLevelRequest = 100;
constexpr const char* kEndlessScene = "GamePlay";
constexpr const char* kMissionScene = "LevelSelection";

void ShowMainMenuRewardTimer(bool shown) {
  if (!DailyReward2::instance) return;
  if (shown)
    DailyReward2::instance->Timer_On();
  else
    DailyReward2::instance->Timer_Off();
}

// The settings panel is usually closed when the menu opens; its toggles follow the profile anyway.
void RefreshSettings(const Engine& engine) {
  for (Component* panel : engine.FindComponents(TypeOf<Settings>(), true))
    static_cast<Settings*>(panel)->Initialization();
}

}  // namespace

// ---- opening the scene --------------------------------------------------------------------

void MainMenu::OnEnable() {
  if (topBar) topBar->Initialization();
  RefreshSettings(engine());
  // The guided first visit to the weapon screen opens it in place of the menu.
  const bool weapons = Prefs::GetInt(keys::GoToWeaponsStore) == 1;
  // Exactly 1 opens the weapon screen. CharacterSelectionn writes that value, so the menu's next
  // opening goes there while the flag stays 1.
  SetActive(GunSelectionPanal, weapons);
  SetActive(MainMenuPanal, !weapons);
  SetActive(MainMenuPlayer, false);
  // While MenuTutorial is 0 the three markers show and the reward timer is held back;
  // OnMissionClick ends this state by writing 1.
  const bool tutorialDone = Prefs::GetInt(keys::MenuTutorial) != 0;
  for (const Ref<SceneObject>* marker : {&MissionTutorial, &MissionTutorialBG, &MissionTutorialBG2})
    SetActive(*marker, !tutorialDone);
  if (!tutorialDone) ShowMainMenuRewardTimer(false);
}

void MainMenu::OnStart() {
  // A level left towards the level list comes back to it, once.
  if (Prefs::GetInt(keys::openlevelSelection) == 1) {
    SetActive(LevelPanal, true);
    Prefs::SetInt(keys::openlevelSelection, 0);
  }
  Prefs::SetInt(keys::IsUpdated, 0);
  ScreenSettings::SetCursorVisible(true);
  const int selected = Prefs::GetInt(keys::CurrentSelectedLevel);
  // Shows this marker only at selected index 2 with Selectable still 0; OnFrame hides it again
  // once Selectable is 1.
  if (selected == 2 && Prefs::GetInt(keys::Selectable) == 0) {
    SetActive(customiszationTutorial, true);
    ShowMainMenuRewardTimer(false);
  }
  if (selected > 1 || Prefs::GetInt(keys::MenuTutorial) >= 1) SetActive(RewardPanel, false);
}

// The main-menu reward timer shows only once the customization is open and the menu tutorial
// is done; the special-mission timer belongs to the level list.
void MainMenu::OnFrame() {
  const int selectable = Prefs::GetInt(keys::Selectable);
  if (selectable == 1) {
    SetActive(customiszationTutorial, false);
    ShowMainMenuRewardTimer(true);
  } else if (selectable == 0) {
    ShowMainMenuRewardTimer(false);
  }
  if (DailyReward1::instance) DailyReward1::instance->Timer_Off();
  // Has to come last, since it overrules the branch above: with Selectable 1 and MenuTutorial 0
  // the timer is switched on and then off within the same frame.
  if (Prefs::GetInt(keys::MenuTutorial) == 0) ShowMainMenuRewardTimer(false);
}

// ---- buttons ------------------------------------------------------------------------------

void MainMenu::InitializeName() {
  if (Prefs::GetInt(keys::IsPlayerNameSet) == kNameStillToAsk) SetActive(nameDialouge, true);
}

void MainMenu::CharacterSelectionn() {
  if (Prefs::GetInt(keys::CurrentLevelOfStoryOne) == 0) {
    Tell(kWeaponStoreLockedText);
    return;
  }
  // Raises the flag only from 0, so another non-zero value is kept.
  if (Prefs::GetInt(keys::GoToWeaponsStore) == 0) Prefs::SetInt(keys::GoToWeaponsStore, 1);
  ReturnWeaponScreenHere();
  SetActive(MainMenuPanal, false);
  SetActive(GunSelectionPanal, true);
  if (charSelection) charSelection->ViewGun(1);
}

// The weapon screen's Back comes back to the menu, not to a screen of an earlier visit.
void MainMenu::ReturnWeaponScreenHere() {
  if (charSelection) charSelection->TakeMyReference(MainMenuPanal.get());
}

void MainMenu::loadUnlimitedLevel_mainMenu() {
  SetActive(Loading, true);
  // Without a loader the engine loads the scene directly, so the button still works where none is
  // set.
  if (sceneLoader)
    sceneLoader->LoadScene(kEndlessScene);
  else
    engine().LoadSceneAsync(kEndlessScene);
  Prefs::SetInt(keys::UnlimitedLevel, kEndlessLevelRequest);
}

void MainMenu::YesMainMenuReward() {
  // The sum goes through Prefs::Saturated because overflow of a plain int addition is undefined in
  // C++. The cash is stored before the top bar is initialized again, so the bar can pick up the
  // new amount.
  Prefs::SetInt(keys::Cash, Prefs::Saturated(Prefs::GetInt(keys::Cash), kFreeCoins));
  Tell(kRewardText);
  if (topBar) topBar->Initialization();
}

void MainMenu::NoMainMenuReward() { Tell(kNoVideoText); }

// Plays the click and nothing more; the coins are paid in YesMainMenuReward.
void MainMenu::GetFreeCoins() { front_end::Click(buttonAudioSource); }

void MainMenu::Exit() {
  front_end::Click(buttonAudioSource);
  Application::Quit();
}

void MainMenu::RateUs() {
  front_end::Click(buttonAudioSource);
  WebLinks::Open(WebLinks::StorePage(LinkSettings::Current().applicationId));
}

void MainMenu::Promotion(const std::string& s) {
  front_end::Click(buttonAudioSource);
  // `s` stands where RateUs passes the game's own application id, so it is an id and not a full
  // address; OpenURL takes the address.
  WebLinks::Open(WebLinks::StorePage(s));
}

void MainMenu::MoreGames() {
  front_end::Click(buttonAudioSource);
  WebLinks::Open(LinkSettings::Current().developerPage);
}

void MainMenu::FaceBook() {
  front_end::Click(buttonAudioSource);
  WebLinks::Open(LinkSettings::Current().socialPage);
}

void MainMenu::OpenURL(const std::string& val) {
  front_end::Click(buttonAudioSource);
  WebLinks::Open(val);
}

void MainMenu::ToggleObject(SceneObject* target) {
  front_end::Click(buttonAudioSource);
  if (target) target->SetActive(!target->activeSelf());
}

void MainMenu::OnMissionOneClicked() { engine().LoadScene(kMissionScene); }
void MainMenu::OnMissionTwoClicked() { Tell(kMissionLaterText); }
void MainMenu::OnMissionThreeClicked() { Tell(kMissionLaterText); }

// ---- panel switches -----------------------------------------------------------------------

void MainMenu::OnMissionClick() {
  front_end::Click(buttonAudioSource);
  // Not guarded by Locked: the level list has to be reachable with nothing cleared, since story
  // progress is what unlocks the other panels.
  SetActive(MainMenuPanal, false);
  SetActive(LevelPanal, true);
  SetActive(GunSelectionPanal, false);
  SetActive(InvetoryPanal, false);
  SetActive(ShopPanal, false);
  // Ends the menu tutorial: OnFrame stops holding back the reward timer for it, while the markers
  // are switched off by the next OnEnable.
  Prefs::SetInt(keys::MenuTutorial, 1);
}

void MainMenu::OnInventoryClick() {
  front_end::Click(buttonAudioSource);
  // The click and the interstitial request come before the lock test, so they happen on a refused
  // press too. The weapon and shop buttons test first and answer a refusal with the dialog alone.
  AskForInterstitial();
  if (Locked()) return;
  ShowPanels(false, false, true, false);
}

void MainMenu::OnGunSelectionClick() {
  if (Locked()) return;
  front_end::Click(buttonAudioSource);
  ReturnWeaponScreenHere();
  ShowPanels(false, true, false, false);
}

void MainMenu::OnShopClick() {
  if (Locked()) return;
  front_end::Click(buttonAudioSource);
  ShowPanels(false, false, false, true);
}

// More than a test: with no level cleared it also shows the refusal, so call it once per press and
// return when it is true.
bool MainMenu::Locked() {
  if (Prefs::GetInt(keys::CurrentLevelOfStoryOne) != 0) return false;
  Tell(kLockedText);
  return true;
}

// LevelPanal is not among the four and keeps its state. The flags run main, weapon, inventory,
// shop, so (false, true, false, false) leaves just the weapon screen of these on.
void MainMenu::ShowPanels(bool main, bool weapon, bool inventory, bool shop) {
  SetActive(MainMenuPanal, main);
  SetActive(GunSelectionPanal, weapon);
  SetActive(InvetoryPanal, inventory);
  SetActive(ShopPanal, shop);
}

void MainMenu::Tell(const std::string& text) {
  // Without a dialog the message is dropped, but the caller's other work still counts:
  // YesMainMenuReward pays either way.
  if (infoDialoge) infoDialoge->ShowInformation(text);
}

// The strings are the names under which members are registered; the helpers Locked, ShowPanels and
// Tell are not among them.
void MainMenu::Describe(Reflect<MainMenu>& r) {
  r.about("The front end's hub");
  r.field("MissionTutorial", &MainMenu::MissionTutorial,
          "the tutorial marker over the missions button");
  r.field("MissionTutorialBG", &MainMenu::MissionTutorialBG,
          "the backdrop of the missions tutorial");
  r.field("MissionTutorialBG2", &MainMenu::MissionTutorialBG2,
          "the second backdrop of the missions tutorial");
  r.field("buttonAudioSource", &MainMenu::buttonAudioSource, "the click sound");
  r.field("MainMenuPlayer", &MainMenu::MainMenuPlayer, "the player's model on the main menu");
  r.field("MainMenuPanal", &MainMenu::MainMenuPanal, "the main menu's own panel");
  r.field("LevelPanal", &MainMenu::LevelPanal, "the level list");
  r.field("GunSelectionPanal", &MainMenu::GunSelectionPanal, "the weapon screen");
  r.field("InvetoryPanal", &MainMenu::InvetoryPanal, "the inventory panel");
  r.field("ShopPanal", &MainMenu::ShopPanal, "the shop");
  r.field("topBar", &MainMenu::topBar, "the top bar");
  r.field("charSelection", &MainMenu::charSelection, "the weapon screen");
  r.field("nameDialouge", &MainMenu::nameDialouge, "the dialog that asks for the player's name");
  r.field("customiszationTutorial", &MainMenu::customiszationTutorial,
          "the tutorial marker over the customization button");
  r.field("infoDialoge", &MainMenu::infoDialoge, "the dialog that tells of refusals and rewards");
  r.field("Loading", &MainMenu::Loading, "the loading screen");
  r.field("RewardPanel", &MainMenu::RewardPanel, "the reward panel");
  r.field("sceneLoader", &MainMenu::sceneLoader, "brings scenes in behind their loading screen");
  r.call("InitializeName", &MainMenu::InitializeName);
  r.call("CharacterSelectionn", &MainMenu::CharacterSelectionn);
  r.call("loadUnlimitedLevel_mainMenu", &MainMenu::loadUnlimitedLevel_mainMenu);
  r.call("YesMainMenuReward", &MainMenu::YesMainMenuReward);
  r.call("NoMainMenuReward", &MainMenu::NoMainMenuReward);
  r.call("GetFreeCoins", &MainMenu::GetFreeCoins);
  r.call("Exit", &MainMenu::Exit);
  r.call("RateUs", &MainMenu::RateUs);
  r.call("Promotion", &MainMenu::Promotion);
  r.call("MoreGames", &MainMenu::MoreGames);
  r.call("FaceBook", &MainMenu::FaceBook);
  r.call("OpenURL", &MainMenu::OpenURL);
  r.call("ToggleObject", &MainMenu::ToggleObject);
  r.call("OnMissionOneClicked", &MainMenu::OnMissionOneClicked);
  r.call("OnMissionTwoClicked", &MainMenu::OnMissionTwoClicked);
  r.call("OnMissionThreeClicked", &MainMenu::OnMissionThreeClicked);
  r.call("OnMissionClick", &MainMenu::OnMissionClick);
  r.call("OnInventoryClick", &MainMenu::OnInventoryClick);
  r.call("OnGunSelectionClick", &MainMenu::OnGunSelectionClick);
  r.call("OnShopClick", &MainMenu::OnShopClick);
}

OUTBREAK_COMPONENT(MainMenu)

}  // namespace outbreak
