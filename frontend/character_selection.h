#pragma once
// The weapon screen: every gun with its specifications, buying guns with cash, equipping a
// primary and a secondary gun, the gun carried into the next level, the guided first visit, and
// the power and upgrades of the guns.
#include <string>
#include <vector>

#include "frontend/guns.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/model_turntable.h"
#include "platform/ui/text.h"

namespace outbreak {

class ChangeMeterialWeapon;
class InfoDialoge;

class CharacterSelection : public Component {
 public:
  static CharacterSelection* instance;

  // The guns table: entry 0 the starting pistol, then six families of three tiers.
  std::vector<Guns> guns;
  DisplayGunsSpecification displayGunsSpecification;
  Ref<Text> price;
  Ref<SceneObject> lockImageOfChar, selectCharacterButton, purchaseCharacterButton;
  Ref<SceneObject> EquiptedButton, primary_Secondary_Gun_EquiptedButton;
  Ref<SceneObject> LeftArrow, RightArrow, BuyButton, BuyTutorial;
  Ref<SceneObject> buttons;  // the cash-help group shown when a purchase fails
  Ref<ModelTurntable> characterRenderer;
  Ref<AudioSource> buttonAudioSource;
  Ref<InfoDialoge> infoDialoge;
  Ref<SceneObject> MainMenu;  // where the screen returns when no caller said
  std::vector<GunsSelection> GunsSelectionNew;
  std::vector<Ref<SceneObject>> MainSelectorImages, SelectionImage;
  // One entry per gun 1..18, at index gun - 1.
  std::vector<Ref<SceneObject>> primary_Secondary_Gun_Selection_Images;
  std::vector<Ref<ChangeMeterialWeapon>> GunsToChangeMeterrials;
  // Equipped-gun icons, indexed by gun.
  std::vector<Ref<SceneObject>> optionalGunsPrimary, optionalGunsSecondary;
  Ref<SceneObject> Selector1, Selector2, NoWeapon, SelectorImage, selectorImageForUpdate;
  std::vector<Ref<SceneObject>> Tutorial_Items;
  Ref<Text> currentGunPower, EqupptedPower1, EqupptedPower2;
  Ref<Text> DemageText, RangeText, MegSizeText, FireRate;

  int currentCharacterIndex = 1;     // the gun being looked at
  int NewcurrentCharacterIndex = 0;  // the gun a slot view opens on

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnRemove() override;

  // Looking at guns.
  void NextCharacter();
  void PreviousCharacter();
  void SelectCharacterByIndex(int i);
  // Makes `gun` the gun looked at: its model on the turntable, its specifications and whether
  // it can be bought or equipped.
  void ViewGun(int gun);
  void SetSpecsAndGUn(int SelectedGunIndex);
  void NewSetSpecsAndGUn(int SelectedGunIndex) { SetSpecsAndGUn(SelectedGunIndex); }
  void GunselectionUI(int family);
  void primary_Secondary_Gun_Selection(int x);
  void mainSelectorImage(int a);
  void SelectionImageFunction(int x);
  void GunslockButton(int a);
  void GunsOnOff(int a);

  // Buying and equipping.
  void BuyCharacter();
  void SelectCharacter();
  void primaryGun();
  void SecondaryGun();
  void selectedGunPrimaryOpen();
  void selectedGunSecondaryOpen();

  // Power and upgrades.
  void updateGun();
  void UpdateValueAfterUpdate();

  // Navigation and the guided first visit.
  void backButton();
  void BACKbUTTON();
  void TakeMyReference(SceneObject* screen);
  void GoToPreviousScreen();
  void setprefebfortutuorial();
  void weapontutorial();
  void selectorImageForUpdatelevelSelection();

  // Free cash.
  void GetFreeCoins();
  void YesCharacterSelectionReward();
  void NoCharacterSelectionReward();

  bool IsGun(int index) const { return index >= 0 && static_cast<size_t>(index) < guns.size(); }

  static void Describe(Reflect<CharacterSelection>& r);
  static void ResetClassState() { instance = nullptr; }

 private:
  void SeedGunPowers();
  void OpenScreen();
  void Click();
  void ShowInformation(const std::string& message);
  // Shows the viewed gun's model and puts it on the turntable.
  void ShowViewedModel();
  void HideViewedModel();
  void FillSpecifications(const Guns& gun);
  void ShowViewedPower();
  void OpenSlotView(int equipped, bool secondary);
  void OpenFamilyOf(int gun);
  // The equip steps of one slot: `icons` and `key` of the active slot, `other` the gun in the
  // other slot, `powerKey` where the equipped gun's power goes.
  void EquipInto(int gun, const std::vector<Ref<SceneObject>>& icons, std::string_view key,
                 std::string_view powerKey, int other, bool toSecondary);
  void CarryViewedGun();
  bool IsEquipped(int gun) const;

  bool primarySlot_ = false;
  bool secondarySlot_ = false;
  Ref<SceneObject> previousScreen_;
  Ref<SceneObject> characterSelectionScreen_;
};

}  // namespace outbreak
