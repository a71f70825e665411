/*
 * Runs the story level list from progress kept in Prefs: the count of cleared levels doubles as
 * the zero-based index of the next one. Enabling the list derives locks, labels, rewards, the
 * episode page and the cleared marks from that count. LoadLevel then stores the chosen index, and
 * playLevel starts the story scene without passing it along. A gate compares a stored threshold
 * with the primary gun's power; OnStart sets the threshold, and the play button and warning panels
 * follow the comparison. OnFrame keeps the stock texts and reward timers current.
 */
#include "frontend/level_select.h"

#include <algorithm>

#include "ads/scene_loader.h"
#include "frontend/character_selection.h"
#include "frontend/panel_helpers.h"
#include "frontend/shop_selection.h"
#include "levelplay/level_manager.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "profile/prefs_keys.h"
#include "retention/daily_reward1.h"
#include "retention/daily_reward2.h"

namespace outbreak {
namespace {

constexpr int kGateMargin = 5;
constexpr int kFreeCoins = 100;
constexpr int kLevelsPerEpisode = 10;
constexpr int kEndlessRequested = 100;
constexpr int kBackButtonAdCounter = 3;

int Cleared() {
  return Prefs::GetInt(keys::CurrentLevelOfStoryOne);
}

// Before level 4, 6, 8 ... the primary gun must first grow stronger.
bool GateApplies(int cleared) {
  // `cleared` is also the index of the next level, so 3 gates level 4 and 5 gates level 6, while 4
  // leaves level 5 free.
  return cleared >= 3 && cleared % 2 == 1;
}

// Closed while the threshold is above the primary gun's power.
bool GateClosed() {
  // Equal values open the gate: threshold 25 is closed at power 24 and open at 25.
  return Prefs::GetInt(keys::CurrntPowerofGun) > Prefs::GetInt(keys::primaryGunPower);
}

// Null in gives null out, as does an index past the last child, so lookups can be nested without a
// check at each step.
SceneObject* ChildOf(SceneObject* object, size_t i) {
  return object && i < object->childCount() ? &object->child(i) : nullptr;
}

template <class T>
T* ComponentOf(SceneObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// "01" .. "09", then plainly "10", "11" ...
std::string LevelLabel(int number) {
  return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

template <class T>
const T* Entry(const std::vector<T>& list, int index) {
  // The sign is tested before the cast, because a negative int would become a huge size_t. The
  // result points into the list, so it holds only until the list is changed.
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[index] : nullptr;
}

}  // namespace

// Play stays hidden after the list opens until LoadLevel or StartButton2On shows it. The screen
// reference is kept for CharacterSelection, which hands it to the weapon screen.
void LevelSelect::OnEnable() {
  CheckLocks();
  AssignCurrentLevelPropety();
  levelSelectionScreen_ = Ref<SceneObject>(&object());
  SetActive(Playbutton, false);
  levelCOmpleteButton();
}

void LevelSelect::OnStart() {
  // A non-zero comming_From_Pause skips the whole step, so the stored threshold stays as it was
  // and the gate is not raised again.
  if (!GateApplies(Cleared()) || Prefs::GetInt(keys::comming_From_Pause) != 0) return;
  // The threshold is set from the power of this moment plus the margin: at power 20 it becomes 25,
  // so the gate starts closed and opens once the gun has gained 5.
  Prefs::SetInt(keys::CurrntPowerofGun,
                Prefs::Saturated(Prefs::GetInt(keys::primaryGunPower), kGateMargin));
  SetActive(Insufficient_Panel_Small, true);
  SetActive(StartButton2, true);
  SetActive(Playbutton, false);
}

void LevelSelect::OnFrame() {
  if (Prefs::GetInt(keys::CurrntPowerofGun) < Prefs::GetInt(keys::primaryGunPower)) {
    SetActive(Insufficient_Panel, false);
    SetActive(Insufficient_Panel_Small, false);
  }
  if (Prefs::GetInt(keys::levelSelectionTutorial) == 1)
    for (auto& marker : levelSelectionTutorial) SetActive(marker, false);
  SetText(healthQuantity, std::to_string(Prefs::GetInt(keys::HealthQuantity)));
  SetText(BombQuantity, std::to_string(Prefs::GetInt(keys::BombQuantity)));
  SetActive(specialMission, Cleared() > 3);
  if (DailyReward2::instance) DailyReward2::instance->Timer_Off();
  if (DailyReward1::instance) DailyReward1::instance->Timer_On();
}

// The cleared levels and the next one are open; the rest show their lock.
void LevelSelect::CheckLocks() {
  const int buttons = static_cast<int>(storyLevel_One.size());
  // The cleared count is the index of the next level: with 3 cleared, buttons 0 to 3 open and 4
  // onwards lock. The min holds the index at the button count when progress runs past the list,
  // and then no button is locked.
  const int open = std::min(Cleared(), buttons);
  for (int k = 0; k < buttons; ++k) {
    SceneObject* clickable = ChildOf(storyLevel_One[k].get(), 1);
    if (auto* label = ComponentOf<Text>(ChildOf(clickable, 1))) label->text = LevelLabel(k + 1);
    if (SceneObject* lock = ChildOf(clickable, 0)) lock->SetActive(k > open);
    if (auto* button = ComponentOf<Button>(clickable)) button->interactable = k <= open;
  }
  ShowMarkerOf(open);
}

// With every level cleared there is no next button; the last one keeps the marker.
void LevelSelect::ShowMarkerOf(int button) {
  const int buttons = static_cast<int>(storyLevel_One.size());
  // All markers go off first, so a move leaves none behind on the earlier button; LoadLevel relies
  // on this when it moves the marker to the chosen level.
  for (auto& level : storyLevel_One)
    if (SceneObject* marker = ChildOf(level.get(), 0)) marker->SetActive(false);
  if (buttons == 0 || button < 0) return;
  // With 10 buttons and all levels cleared, CheckLocks passes 10, which is clamped to index 9.
  if (SceneObject* marker = ChildOf(storyLevel_One[std::min(button, buttons - 1)].get(), 0))
    marker->SetActive(true);
}

// Past the last level there is no next level to tell about: its reward labels stay empty.
void LevelSelect::AssignCurrentLevelPropety() {
  const int c = Cleared();
  const int* gold = Entry(LevelOneGold, c);
  const Ref<LevelManager>* settings = Entry(levelSettings, c);
  SetText(GoldText, gold ? std::to_string(*gold) : std::string());
  SetText(cashText, settings && *settings ? std::to_string((*settings)->onLevelCompleteCash)
                                          : std::string());
  // Nine cleared still opens page 0 and ten opens page 1; higher counts stay on page 1. NextEp and
  // PreEp go on from this value.
  CurrentEp = c >= kLevelsPerEpisode ? 1 : 0;
  ShowOnly(Eps, CurrentEp);
}

void LevelSelect::levelCOmpleteButton() {
  const int c = Cleared();
  for (size_t i = 0; i < levelCompletedButton.size(); ++i)
    if (static_cast<int>(i) < c) SetActive(levelCompletedButton[i], true);
}

void LevelSelect::ShowLevelTexts(int level) {
  // Takes a zero-based level index; one outside either list clears that text instead of leaving
  // the previous level's.
  const std::string* description = Entry(LevelOneDescription, level);
  const std::string* objectives = Entry(LevelObjectives, level);
  SetText(Decription, description ? *description : std::string());
  SetText(Decription2, objectives ? *objectives : std::string());
}

// Without an applying gate the buttons keep their state and only the texts change. Otherwise Play
// and StartButton2 are set to opposite states, so one stands in for the other.
void LevelSelect::StartButton2On() {
  const int c = Cleared();
  if (GateApplies(c)) {
    const bool closed = GateClosed();
    SetActive(Insufficient_Panel_Small, closed);
    SetActive(StartButton2, closed);
    SetActive(Playbutton, !closed);
  }
  ShowLevelTexts(c);
}

// A level with no button of its own cannot be chosen.
void LevelSelect::LoadLevel(int id) {
  if (id < 0 || static_cast<size_t>(id) >= storyLevel_One.size()) return;
  const int c = Cleared();
  // The test looks at progress, not at `id`: with 7 cleared and the gate closed, choosing index 2
  // brings up the warnings too.
  if (c >= 5 && c % 2 == 1) {
    const bool closed = GateClosed();
    SetActive(Insufficient_Panel, closed);
    SetActive(Insufficient_Panel_Small, closed);
    if (closed) selecterparticleOff();
  }
  Click();
  // playLevel takes no argument, so the choice has to be stored here before Play is pressed.
  Prefs::SetInt(keys::CurrentSelectedLevel, id);
  SetActive(Playbutton, true);
  ShowLevelTexts(id);
  ShowMarkerOf(id);
  // Replays of cleared levels wait behind a closed gate too.
  if (GateClosed()) SetActive(Playbutton, false);
}

void LevelSelect::LoadStoryScene() {
  SetActive(Loading, true);
  if (!sceneLoader) {
    Log::Write("LevelSelect: no scene loader to bring in \"" + storySceneName_One + "\"");
    return;
  }
  sceneLoader->LoadScene(storySceneName_One);
}

void LevelSelect::playLevel() {
  LoadStoryScene();
}

void LevelSelect::loadUnlimitedLevel() {
  LoadStoryScene();
  // The scene is the one playLevel loads; this stored value is what marks the request as endless.
  Prefs::SetInt(keys::UnlimitedLevel, kEndlessRequested);
}

void LevelSelect::NextEp() {
  if (Eps.empty()) return;
  CurrentEp = (CurrentEp + 1) % static_cast<int>(Eps.size());
  ShowOnly(Eps, CurrentEp);
}

void LevelSelect::PreEp() {
  if (Eps.empty()) return;
  const int pages = static_cast<int>(Eps.size());
  // Adding the page count keeps the left side of % from going negative, as C++ gives -1 for -1 %
  // 3. From page 0 of 3 this yields (0 + 3 - 1) % 3 = 2.
  CurrentEp = (CurrentEp + pages - 1) % pages;
  ShowOnly(Eps, CurrentEp);
}

void LevelSelect::CharacterSelection() {
  // Falls back to its own object when OnEnable has not stored the screen yet. The reference is
  // handed over before the screen is hidden, so the weapon screen has a place to return to.
  SceneObject* screen = levelSelectionScreen_ ? levelSelectionScreen_.get() : &object();
  if (charSelection) charSelection->TakeMyReference(screen);
  screen->SetActive(false);
  if (charSelection) charSelection->object().SetActive(true);
}

// The stock buttons open the shop on its health or bomb packs, priced at the category's first item.
void LevelSelect::OpenHealthPanels() {
  if (!ShopSelection::instance) return;
  ShopSelection::instance->ShopselectionUI(2);
  ShopSelection::instance->ShowPriceOf(6);
}

void LevelSelect::OpenBombPanels() {
  if (!ShopSelection::instance) return;
  ShopSelection::instance->ShopselectionUI(3);
  ShopSelection::instance->ShowPriceOf(9);
}

void LevelSelect::levelSelectioTutorial() {
  Prefs::SetInt(keys::levelSelectionTutorial, 1);
}

void LevelSelect::YesLevelSelectReward() {
  Prefs::AddInt(keys::Cash, kFreeCoins);
}

void LevelSelect::GetFreeCoins() {
  Click();
}

// The back button never shows an advertisement; it only primes the counter.
void LevelSelect::AdsOnBackButton() {
  // Writes only over 0, so a counter that already holds another value is not set back by a further
  // press.
  if (Prefs::GetInt(keys::backBtnAdCounter) == 0)
    Prefs::SetInt(keys::backBtnAdCounter, kBackButtonAdCounter);
}

void LevelSelect::selecterparticleOff() {
  if (SceneObject* particle = engine().FindWithTag("levelSelector")) particle->SetActive(false);
}

void LevelSelect::Click() {
  if (buttonAudioSource) buttonAudioSource->Play();
}

// CurrentEp and levelSelectionScreen_ are not registered; OnEnable sets both anew.
void LevelSelect::Describe(Reflect<LevelSelect>& r) {
  r.about("The level list: locks and numbers of the story levels, the next level's rewards, "
          "cleared marks, the gun-power gate before every second level from level 4 on, and "
          "starting a level");
  r.field("Playbutton", &LevelSelect::Playbutton, "the play button");
  r.field("Eps", &LevelSelect::Eps, "episode pages, ten levels each");
  r.field("GoldText", &LevelSelect::GoldText, "reward labels of the next level");
  r.field("cashText", &LevelSelect::cashText, "reward labels of the next level");
  r.field("Decription", &LevelSelect::Decription, "description and objectives of the chosen level");
  r.field("Decription2", &LevelSelect::Decription2,
          "description and objectives of the chosen level");
  r.field("charSelection", &LevelSelect::charSelection, "the weapon screen");
  r.field("storyLevel_One", &LevelSelect::storyLevel_One,
          "one level button per story level, in level order");
  r.field("LevelOneGold", &LevelSelect::LevelOneGold,
          "per-level gold and cash shown as the level's reward");
  r.field("levelSettings", &LevelSelect::levelSettings,
          "the settings of each story level, in level order: the cash the list shows for a level "
          "is the cash its settings pay, read from the one place both the list and the level take "
          "it");
  r.field("LevelOneDescription", &LevelSelect::LevelOneDescription,
          "per-level description and objectives text");
  r.field("LevelObjectives", &LevelSelect::LevelObjectives,
          "per-level description and objectives text");
  r.field("buttonAudioSource", &LevelSelect::buttonAudioSource, "click sound");
  r.field("storySceneName_One", &LevelSelect::storySceneName_One,
          "story scene to load; default \"StoryOne_Levels\"");
  r.field("Loading", &LevelSelect::Loading, "loading screen");
  r.field("sceneLoader", &LevelSelect::sceneLoader,
          "brings the story scene in behind its loading screen");
  r.field("specialMission", &LevelSelect::specialMission, "the endless-level button");
  r.field("levelCompletedButton", &LevelSelect::levelCompletedButton,
          "per-level marks of a cleared level, in level order");
  r.field("healthQuantity", &LevelSelect::healthQuantity, "stock of health packs and bombs");
  r.field("BombQuantity", &LevelSelect::BombQuantity, "stock of health packs and bombs");
  r.field("levelSelectionTutorial", &LevelSelect::levelSelectionTutorial,
          "tutorial markers of this panel");
  r.field("Insufficient_Panel", &LevelSelect::Insufficient_Panel,
          "the large and small panels telling that the gun is too weak");
  r.field("Insufficient_Panel_Small", &LevelSelect::Insufficient_Panel_Small,
          "the large and small panels telling that the gun is too weak");
  r.field("StartButton2", &LevelSelect::StartButton2,
          "stands in for Play while the gate is closed");

  r.call("CheckLocks", &LevelSelect::CheckLocks);
  r.call("AssignCurrentLevelPropety", &LevelSelect::AssignCurrentLevelPropety);
  r.call("levelCOmpleteButton", &LevelSelect::levelCOmpleteButton);
  r.call("LoadLevel", &LevelSelect::LoadLevel);
  r.call("playLevel", &LevelSelect::playLevel);
  r.call("loadUnlimitedLevel", &LevelSelect::loadUnlimitedLevel);
  r.call("StartButton2On", &LevelSelect::StartButton2On);
  r.call("NextEp", &LevelSelect::NextEp);
  r.call("PreEp", &LevelSelect::PreEp);
  r.call("CharacterSelection", &LevelSelect::CharacterSelection);
  r.call("OpenHealthPanels", &LevelSelect::OpenHealthPanels);
  r.call("OpenBombPanels", &LevelSelect::OpenBombPanels);
  r.call("levelSelectioTutorial", &LevelSelect::levelSelectioTutorial);
  r.call("YesLevelSelectReward", &LevelSelect::YesLevelSelectReward);
  r.call("GetFreeCoins", &LevelSelect::GetFreeCoins);
  r.call("AdsOnBackButton", &LevelSelect::AdsOnBackButton);
  r.call("selecterparticleOff", &LevelSelect::selecterparticleOff);
}

OUTBREAK_COMPONENT(LevelSelect)

}  // namespace outbreak
