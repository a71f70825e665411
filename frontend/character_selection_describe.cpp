#include "frontend/change_meterial_weapon.h"
#include "frontend/character_selection.h"
#include "levelplay/info_dialoge.h"

namespace outbreak {

void CharacterSelection::Describe(Reflect<CharacterSelection>& r) {
  r.about("The weapon screen: every gun with its specifications, buying guns with cash, equipping "
          "a primary and a secondary gun, the gun carried into the next level, the guided first "
          "visit, and the power and upgrades of the guns");
  using C = CharacterSelection;
  r.field("guns", &C::guns);
  r.field("displayGunsSpecification", &C::displayGunsSpecification);
  r.field("price", &C::price);
  r.field("lockImageOfChar", &C::lockImageOfChar);
  r.field("selectCharacterButton", &C::selectCharacterButton);
  r.field("purchaseCharacterButton", &C::purchaseCharacterButton);
  r.field("EquiptedButton", &C::EquiptedButton);
  r.field("primary_Secondary_Gun_EquiptedButton", &C::primary_Secondary_Gun_EquiptedButton);
  r.field("LeftArrow", &C::LeftArrow);
  r.field("RightArrow", &C::RightArrow);
  r.field("BuyButton", &C::BuyButton);
  r.field("BuyTutorial", &C::BuyTutorial);
  r.field("buttons", &C::buttons);
  r.field("characterRenderer", &C::characterRenderer);
  r.field("buttonAudioSource", &C::buttonAudioSource);
  r.field("infoDialoge", &C::infoDialoge);
  r.field("MainMenu", &C::MainMenu);
  r.field("GunsSelectionNew", &C::GunsSelectionNew);
  r.field("MainSelectorImages", &C::MainSelectorImages);
  r.field("SelectionImage", &C::SelectionImage);
  r.field("primary_Secondary_Gun_Selection_Images", &C::primary_Secondary_Gun_Selection_Images);
  r.field("GunsToChangeMeterrials", &C::GunsToChangeMeterrials);
  r.field("optionalGunsPrimary", &C::optionalGunsPrimary);
  r.field("optionalGunsSecondary", &C::optionalGunsSecondary);
  r.field("Selector1", &C::Selector1);
  r.field("Selector2", &C::Selector2);
  r.field("NoWeapon", &C::NoWeapon);
  r.field("SelectorImage", &C::SelectorImage);
  r.field("selectorImageForUpdate", &C::selectorImageForUpdate);
  r.field("Tutorial_Items", &C::Tutorial_Items);
  r.field("currentGunPower", &C::currentGunPower);
  r.field("EqupptedPower1", &C::EqupptedPower1);
  r.field("EqupptedPower2", &C::EqupptedPower2);
  r.field("DemageText", &C::DemageText);
  r.field("RangeText", &C::RangeText);
  r.field("MegSizeText", &C::MegSizeText);
  r.field("FireRate", &C::FireRate);
  r.field("currentCharacterIndex", &C::currentCharacterIndex);
  r.field("NewcurrentCharacterIndex", &C::NewcurrentCharacterIndex);

  r.call("NextCharacter", &C::NextCharacter);
  r.call("PreviousCharacter", &C::PreviousCharacter);
  r.call("SelectCharacterByIndex", &C::SelectCharacterByIndex);
  r.call("SetSpecsAndGUn", &C::SetSpecsAndGUn);
  r.call("NewSetSpecsAndGUn", &C::NewSetSpecsAndGUn);
  r.call("BuyCharacter", &C::BuyCharacter);
  r.call("SelectCharacter", &C::SelectCharacter);
  r.call("primaryGun", &C::primaryGun);
  r.call("SecondaryGun", &C::SecondaryGun);
  r.call("selectedGunPrimaryOpen", &C::selectedGunPrimaryOpen);
  r.call("selectedGunSecondaryOpen", &C::selectedGunSecondaryOpen);
  r.call("GunselectionUI", &C::GunselectionUI);
  r.call("primary_Secondary_Gun_Selection", &C::primary_Secondary_Gun_Selection);
  r.call("mainSelectorImage", &C::mainSelectorImage);
  r.call("SelectionImageFunction", &C::SelectionImageFunction);
  r.call("GunslockButton", &C::GunslockButton);
  r.call("GunsOnOff", &C::GunsOnOff);
  r.call("backButton", &C::backButton);
  r.call("BACKbUTTON", &C::BACKbUTTON);
  r.call("TakeMyReference", &C::TakeMyReference);
  r.call("GoToPreviousScreen", &C::GoToPreviousScreen);
  r.call("setprefebfortutuorial", &C::setprefebfortutuorial);
  r.call("weapontutorial", &C::weapontutorial);
  r.call("selectorImageForUpdatelevelSelection", &C::selectorImageForUpdatelevelSelection);
  r.call("GetFreeCoins", &C::GetFreeCoins);
  r.call("YesCharacterSelectionReward", &C::YesCharacterSelectionReward);
  r.call("NoCharacterSelectionReward", &C::NoCharacterSelectionReward);
  r.call("updateGun", &C::updateGun);
  r.call("UpdateValueAfterUpdate", &C::UpdateValueAfterUpdate);
}

OUTBREAK_COMPONENT(CharacterSelection)

}  // namespace outbreak
