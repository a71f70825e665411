#include "frontend/character_selection.h"

#include "ads/video_ads.h"
#include "frontend/change_meterial_weapon.h"
#include "frontend/gun_names.h"
#include "frontend/panel_helpers.h"
#include "frontend/top_bar_script.h"
#include "levelplay/info_dialoge.h"
#include "platform/services/vibration.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/daily_reward.h"
#include "retention/reward_timers.h"

namespace outbreak {
namespace {

constexpr int kOwned = 3;
constexpr int kFamilies = 6;
constexpr int kFreeCoins = 100;
constexpr int kLastFamilyGun = 18;
constexpr int kGuidedVisitOver = 5;

bool Owned(int gun) {
  return Prefs::GetInt(keys::FamilyKey(keys::UnlockGun, gun)) == kOwned;
}

// The first visit after the first cleared level is guided; any purchase attempt or equip ends it.
void EndGuidedVisit() {
  if (Prefs::GetInt(keys::GoToWeaponsStore) != 1) return;
  Prefs::SetInt(keys::GoToWeaponsStore, 0);
  Prefs::SetInt(keys::IsTutorial, kGuidedVisitOver);
}

}  // namespace

CharacterSelection* CharacterSelection::instance = nullptr;

void CharacterSelection::OnCreate() {
  instance = this;
  SetActive(BuyButton, true);
  SeedGunPowers();
}

// The screen goes with its scene; the next scene must not reach it through `instance`.
void CharacterSelection::OnRemove() {
  if (instance == this) instance = nullptr;
}

void CharacterSelection::OnEnable() {
  for (Guns& gun : guns) SetActive(gun.m_Gun, false);
  OpenScreen();
}

void CharacterSelection::OpenScreen() {
  if (Prefs::GetInt(keys::GoToWeaponsStore) == 1) {
    currentCharacterIndex = 1;
    ShowViewedModel();
    SetActive(BuyTutorial, true);
    SetActive(LeftArrow, false);
    SetActive(RightArrow, false);
    SetSpecsAndGUn(1);
    Prefs::SetInt(keys::MenuTutorial, 1);
    return;
  }
  currentCharacterIndex = 0;
  ShowViewedModel();
  SetActive(BuyTutorial, false);
  SetSpecsAndGUn(0);
  SetActive(LeftArrow, true);
  SetActive(RightArrow, true);
}

void CharacterSelection::OnStart() {
  if (DailyReward::instance) DailyReward::instance->weaponSelection_ObjectsTrue();
  Prefs::SetInt(keys::FamilyKey(keys::UnlockGun, 0), kOwned);  // the starting gun is always owned
  // Gun 1 is viewed before its purchase state is shown, so that the state is gun 1's own and
  // not that of the gun the screen opened on.
  currentCharacterIndex = 1;
  SetSpecsAndGUn(1);
  characterSelectionScreen_ = Ref<SceneObject>(&object());
  Prefs::SetInt(keys::IsUpdated, 0);
  if (Prefs::GetInt(keys::weaponsTutorial) == 1) SelectCharacter();
  weapontutorial();
  primaryGun();
  currentCharacterIndex = NewcurrentCharacterIndex;
  ShowViewedPower();
}

void CharacterSelection::OnFrame() {
  HideRewardTimers();
  // The starting gun is never left as the gun being looked at. Gun 1 takes its place on the
  // screen as well: a screen showing the owned pistol with its Equip button while gun 1 is the
  // one looked at would equip a gun nobody bought.
  if (currentCharacterIndex == 0) ViewGun(1);
  if (IsGun(currentCharacterIndex))
    guns[currentCharacterIndex].Power =
        Prefs::GetInt(keys::FamilyKey(keys::GunPower, currentCharacterIndex));
  ShowViewedPower();
  SetText(EqupptedPower2, std::to_string(Prefs::GetInt(keys::primaryGunPower)));
  SetText(EqupptedPower1, std::to_string(Prefs::GetInt(keys::SecondaryGunPower)));
  if (Prefs::GetInt(keys::CurrentLevelOfStoryOne) > 2 || Prefs::GetInt(keys::weaponsTutorial) == 1)
    for (auto& item : Tutorial_Items) SetActive(item, false);
  CarryViewedGun();
}

// An owned gun being looked at is the one the next level hands the player.
void CharacterSelection::CarryViewedGun() {
  if (!IsGun(currentCharacterIndex) || !Owned(currentCharacterIndex)) return;
  auto carried = CarriedGunNamed(guns[currentCharacterIndex].Name);
  if (!carried) return;
  // Every frame asks; only a change is worth a write to the profile.
  if (Prefs::GetInt(keys::CurrentlySelectedGun) != carried->CurrentlySelectedGun)
    Prefs::SetInt(keys::CurrentlySelectedGun, carried->CurrentlySelectedGun);
  if (Prefs::GetInt(keys::myGuns) != carried->myGuns) Prefs::SetInt(keys::myGuns, carried->myGuns);
}

void CharacterSelection::Click() {
  if (buttonAudioSource) buttonAudioSource->Play();
}

void CharacterSelection::ShowInformation(const std::string& message) {
  if (infoDialoge) infoDialoge->ShowInformation(message);
}

// One model stands on the turntable at a time: the viewed index can move on without its model
// (the starting gun gives way to gun 1 every frame), so the model that stood there goes first.
void CharacterSelection::ShowViewedModel() {
  if (!IsGun(currentCharacterIndex)) return;
  const Ref<SceneObject>& model = guns[currentCharacterIndex].m_Gun;
  if (characterRenderer && characterRenderer->target && characterRenderer->target != model)
    characterRenderer->target->SetActive(false);
  SetActive(model, true);
  if (characterRenderer) characterRenderer->Show(model.get());
}

void CharacterSelection::HideViewedModel() {
  if (IsGun(currentCharacterIndex)) SetActive(guns[currentCharacterIndex].m_Gun, false);
}

void CharacterSelection::ShowViewedPower() {
  if (IsGun(currentCharacterIndex))
    SetText(currentGunPower, std::to_string(guns[currentCharacterIndex].Power));
}

bool CharacterSelection::IsEquipped(int gun) const {
  return gun == Prefs::GetInt(keys::optionalGunPrimary) ||
         gun == Prefs::GetInt(keys::optionalGunSecondary);
}

// ---- looking at guns ---------------------------------------------------------------------

void CharacterSelection::NextCharacter() {
  Click();
  HideViewedModel();
  if (currentCharacterIndex < static_cast<int>(guns.size()) - 1) ++currentCharacterIndex;
  ShowViewedModel();
  SetSpecsAndGUn(currentCharacterIndex);
}

void CharacterSelection::PreviousCharacter() {
  Click();
  HideViewedModel();
  if (currentCharacterIndex > 0) --currentCharacterIndex;
  ShowViewedModel();
  SetSpecsAndGUn(currentCharacterIndex);
}

void CharacterSelection::ViewGun(int gun) {
  if (!IsGun(gun)) return;
  HideViewedModel();
  currentCharacterIndex = gun;
  ShowViewedModel();
  SetSpecsAndGUn(gun);
}

void CharacterSelection::SelectCharacterByIndex(int i) {
  Click();
  if (!IsGun(i)) return;
  HideViewedModel();
  currentCharacterIndex = i;
  ShowViewedModel();
}

// Ownership is that of the gun being looked at; the values shown are those of the gun asked for.
void CharacterSelection::SetSpecsAndGUn(int SelectedGunIndex) {
  ShowViewedPower();
  if (!IsGun(SelectedGunIndex)) return;
  const Guns& gun = guns[SelectedGunIndex];
  SetText(displayGunsSpecification.GunName, gun.Name);
  FillSpecifications(gun);
  const bool owned = Owned(currentCharacterIndex);
  if (owned) SetActive(EquiptedButton, IsEquipped(currentCharacterIndex));
  SetText(price, owned ? std::string() : std::to_string(gun.Price));
  SetActive(lockImageOfChar, !owned);
  SetActive(selectCharacterButton, owned);
  SetActive(purchaseCharacterButton, !owned);
}

void CharacterSelection::FillSpecifications(const Guns& gun) {
  displayGunsSpecification.ShowSliders(gun);
  SetText(DemageText, std::to_string(gun.Damage) + "%");
  SetText(RangeText, std::to_string(gun.Rang) + "%");
  SetText(MegSizeText, std::to_string(gun.MagSize) + "%");
  SetText(FireRate, std::to_string(gun.FireRate) + "%");
}

// The row's button shows the family's first gun, and that gun is then the one looked at: what
// Buy and Equip act on is what the screen shows.
void CharacterSelection::GunselectionUI(int family) {
  for (size_t f = 0; f < GunsSelectionNew.size(); ++f)
    for (auto& tile : GunsSelectionNew[f].m_Gun1) SetActive(tile, static_cast<int>(f) == family);
  const bool known = family >= 0 && family < kFamilies;
  const int first = 3 * family + 1;
  for (int g = 1; g <= kLastFamilyGun && IsGun(g); ++g)
    SetActive(guns[g].m_Gun, known && g == first);
  if (known) ViewGun(first);
}

void CharacterSelection::primary_Secondary_Gun_Selection(int x) {
  ShowOnly(primary_Secondary_Gun_Selection_Images, x);
  if (x >= 0 && static_cast<size_t>(x) < GunsToChangeMeterrials.size() && GunsToChangeMeterrials[x])
    GunsToChangeMeterrials[x]->OnclickChange();
  currentCharacterIndex = NewcurrentCharacterIndex;
  ShowViewedPower();
  const int gun = x + 1;
  if (Owned(gun)) SetActive(primary_Secondary_Gun_EquiptedButton, IsEquipped(gun));
}

void CharacterSelection::mainSelectorImage(int a) {
  ShowOnly(MainSelectorImages, a);
}

void CharacterSelection::SelectionImageFunction(int x) {
  ShowOnly(SelectionImage, x);
}

void CharacterSelection::GunslockButton(int a) {
  SetActive(lockImageOfChar, !Owned(a));
}

void CharacterSelection::GunsOnOff(int a) {
  if (a == 2) {
    if (IsGun(2)) SetActive(guns[2].m_Gun, true);
    return;
  }
  for (int g = 1; g <= 6 && IsGun(g); ++g) SetActive(guns[g].m_Gun, false);
}

// ---- navigation, the guided visit, free cash ----------------------------------------------

void CharacterSelection::backButton() {
  GunselectionUI(0);
  SelectionImageFunction(0);
  mainSelectorImage(0);
  Prefs::SetInt(keys::GoToWeaponsStore, 0);
}

void CharacterSelection::BACKbUTTON() {
  EndGuidedVisit();
}

void CharacterSelection::TakeMyReference(SceneObject* screen) {
  previousScreen_ = Ref<SceneObject>(screen);
}

void CharacterSelection::GoToPreviousScreen() {
  SceneObject* screen = characterSelectionScreen_ ? characterSelectionScreen_.get() : &object();
  screen->SetActive(false);
  SetActive(previousScreen_ ? previousScreen_ : MainMenu, true);
}

void CharacterSelection::setprefebfortutuorial() {
  Prefs::SetInt(keys::weaponsTutorial, 1);
}

void CharacterSelection::weapontutorial() {
  if (Prefs::GetInt(keys::weaponsTutorial) == 0) SetActive(BuyButton, false);
}

void CharacterSelection::selectorImageForUpdatelevelSelection() {
  SetActive(selectorImageForUpdate, true);
}

// Free coins come from a rewarded video here as everywhere else in the front end; the video
// pays when it is watched to the end.
void CharacterSelection::GetFreeCoins() {
  Click();
  if (VideoAds::instance) VideoAds::instance->RewardedVideoForFreeCash();
}

void CharacterSelection::YesCharacterSelectionReward() {
  Prefs::AddInt(keys::Cash, kFreeCoins);
  ShowInformation("You received coins");
}

void CharacterSelection::NoCharacterSelectionReward() {
  ShowInformation("No video found!");
}

// ---- buying and equipping ------------------------------------------------------------------

void CharacterSelection::BuyCharacter() {
  EndGuidedVisit();
  Click();
  if (!IsGun(currentCharacterIndex)) return;
  const Guns& gun = guns[currentCharacterIndex];
  if (Prefs::GetInt(keys::Cash) < gun.Price) {
    ShowInformation("You need Some cash to buy the Gun , Purchase More Money or Watch Video Ads!");
    SetActive(buttons, true);
    Vibration::Vibrate();
    return;
  }
  Prefs::SetInt(keys::FamilyKey(keys::UnlockGun, currentCharacterIndex), kOwned);
  Prefs::AddInt(keys::Cash, -gun.Price);
  ShowInformation("You Have Successfully Buy this gun");
  SetActive(buttons, false);
  SetSpecsAndGUn(currentCharacterIndex);
  if (TopBarScript::instance) TopBarScript::instance->Initialization();
}

void CharacterSelection::SelectCharacter() {
  Click();
  EndGuidedVisit();
  const int g = currentCharacterIndex;
  Prefs::SetInt(keys::currentEquippedGun, g);
  // The viewed gun's entry follows its stored power every frame; catching up here as well means
  // an equip right after a gun came into view never writes a table power over an upgraded one.
  if (IsGun(g)) guns[g].Power = Prefs::GetInt(keys::FamilyKey(keys::GunPower, g));
  if (primarySlot_)
    EquipInto(g, optionalGunsPrimary, keys::optionalGunPrimary, keys::primaryGunPower,
              Prefs::GetInt(keys::optionalGunSecondary), true);
  else if (secondarySlot_)
    EquipInto(g, optionalGunsSecondary, keys::optionalGunSecondary, keys::SecondaryGunPower,
              Prefs::GetInt(keys::optionalGunPrimary), false);
}

// A gun already in the other slot cannot go into this one: every icon of this slot goes dark
// and the slot keeps what it had. After a successful equip the other slot is the active one,
// ready for the second choice.
void CharacterSelection::EquipInto(int gun, const std::vector<Ref<SceneObject>>& icons,
                                   std::string_view key, std::string_view powerKey, int other,
                                   bool toSecondary) {
  for (size_t i = 0; i < icons.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index == gun && gun != other) {
      SetActive(icons[i], true);
      Prefs::SetInt(key, index);
      const std::string storedPower = keys::FamilyKey(keys::GunPower, index);
      if (IsGun(index)) Prefs::SetInt(storedPower, guns[i].Power);
      Prefs::SetInt(powerKey, Prefs::GetInt(storedPower));
      continue;
    }
    if (toSecondary)
      SecondaryGun();
    else
      primaryGun();
    SetActive(icons[i], false);
  }
}

void CharacterSelection::primaryGun() {
  primarySlot_ = true;
  secondarySlot_ = false;
  SetActive(Selector1, true);
  SetActive(Selector2, false);
}

void CharacterSelection::SecondaryGun() {
  primarySlot_ = false;
  secondarySlot_ = true;
  SetActive(Selector2, true);
  SetActive(Selector1, false);
}

void CharacterSelection::selectedGunPrimaryOpen() {
  OpenSlotView(Prefs::GetInt(keys::optionalGunPrimary), false);
}

void CharacterSelection::selectedGunSecondaryOpen() {
  OpenSlotView(Prefs::GetInt(keys::optionalGunSecondary), true);
}

void CharacterSelection::OpenSlotView(int equipped, bool secondary) {
  NewcurrentCharacterIndex = equipped;
  primary_Secondary_Gun_Selection(equipped - 1);
  if (equipped >= 1 && equipped <= kLastFamilyGun) {
    OpenFamilyOf(equipped);
    if (secondary) {
      SetActive(NoWeapon, false);
      SetActive(SelectorImage, false);
    }
    // The row opens on its first gun; the view is of the gun in the slot.
    ViewGun(equipped);
    return;
  }
  if (secondary && equipped == 0) {
    // No secondary gun yet: the view says so and rests on the first family.
    SetActive(NoWeapon, true);
    GunselectionUI(0);
    mainSelectorImage(0);
    primary_Secondary_Gun_Selection(0);
  }
  SetSpecsAndGUn(equipped);
}

void CharacterSelection::OpenFamilyOf(int gun) {
  const int family = (gun - 1) / 3;
  GunselectionUI(family);
  mainSelectorImage(4 * family);
}

}  // namespace outbreak
