/*
 * Pairs the weapon screen's fields and methods with string names and hands them to Reflect, so
 * that each can be reached through its name as well as through C++. Describe does no buying,
 * equipping or upgrading itself; that work sits in the methods it points to. Fields are registered
 * first, each with a line of text, then methods by name and pointer alone. The guns table and the
 * index of the gun on screen tie many of these members together: the upgrade methods in
 * gun_power.cpp read and write both.
 */
#include "frontend/change_meterial_weapon.h"
#include "frontend/character_selection.h"
#include "levelplay/info_dialoge.h"

namespace outbreak {

// The quoted names are independent of the members. Renaming a member stops its pointer from
// compiling but leaves the string as it was, and changing the string compiles without complaint
// while altering the name Reflect receives. Keep odd spellings identical on both sides.
void CharacterSelection::Describe(Reflect<CharacterSelection>& r) {
  // Adjacent literals join into one string, so each piece that continues needs its trailing space
  // or two words run together.
  r.about("The weapon screen: every gun with its specifications, buying guns with cash, equipping "
          "a primary and a secondary gun, the gun carried into the next level, the guided first "
          "visit, and the power and upgrades of the guns");
  using C = CharacterSelection;
  // One pistol plus six families of three gives 19 entries, numbered 0 to 18. CarriedGunAt accepts
  // the same range, and SeedGunPowers stores a starting power for up to 19 of them, so the order
  // of the table is also the numbering of the stored powers.
  r.field("guns", &C::guns,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("displayGunsSpecification", &C::displayGunsSpecification,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("price", &C::price,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("lockImageOfChar", &C::lockImageOfChar,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("selectCharacterButton", &C::selectCharacterButton,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("purchaseCharacterButton", &C::purchaseCharacterButton,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("EquiptedButton", &C::EquiptedButton,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("primary_Secondary_Gun_EquiptedButton", &C::primary_Secondary_Gun_EquiptedButton,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("LeftArrow", &C::LeftArrow,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("RightArrow", &C::RightArrow,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("BuyButton", &C::BuyButton,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("BuyTutorial", &C::BuyTutorial,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("buttons", &C::buttons, "the cash-help group shown when a purchase fails");
  r.field("characterRenderer", &C::characterRenderer,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("buttonAudioSource", &C::buttonAudioSource,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("infoDialoge", &C::infoDialoge,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("MainMenu", &C::MainMenu, "where the screen returns when no caller said");
  r.field("GunsSelectionNew", &C::GunsSelectionNew,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("MainSelectorImages", &C::MainSelectorImages,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  r.field("SelectionImage", &C::SelectionImage,
          "the guns table: entry 0 the starting pistol, then six families of three tiers");
  // The index is shifted by one: gun 1 is at 0 and gun 18 at 17. The pistol, gun 0, would give -1,
  // so it has to be ruled out before indexing.
  r.field("primary_Secondary_Gun_Selection_Images", &C::primary_Secondary_Gun_Selection_Images,
          "one entry per gun 1..18, at index gun - 1");
  r.field("GunsToChangeMeterrials", &C::GunsToChangeMeterrials,
          "one entry per gun 1..18, at index gun - 1");
  r.field("optionalGunsPrimary", &C::optionalGunsPrimary, "equipped-gun icons, indexed by gun");
  r.field("optionalGunsSecondary", &C::optionalGunsSecondary, "equipped-gun icons, indexed by gun");
  r.field("Selector1", &C::Selector1, "equipped-gun icons, indexed by gun");
  r.field("Selector2", &C::Selector2, "equipped-gun icons, indexed by gun");
  r.field("NoWeapon", &C::NoWeapon, "equipped-gun icons, indexed by gun");
  r.field("SelectorImage", &C::SelectorImage, "equipped-gun icons, indexed by gun");
  r.field("selectorImageForUpdate", &C::selectorImageForUpdate,
          "equipped-gun icons, indexed by gun");
  r.field("Tutorial_Items", &C::Tutorial_Items, "equipped-gun icons, indexed by gun");
  // UpdateValueAfterUpdate fills this label from the stored power of the gun on screen, even when
  // the upgrade went to another gun.
  r.field("currentGunPower", &C::currentGunPower, "equipped-gun icons, indexed by gun");
  r.field("EqupptedPower1", &C::EqupptedPower1, "equipped-gun icons, indexed by gun");
  r.field("EqupptedPower2", &C::EqupptedPower2, "equipped-gun icons, indexed by gun");
  // This label and the three after it repeat in figures what four sliders of
  // displayGunsSpecification show. An upgrade rewrites slider and label together, and only if the
  // upgraded gun is on screen.
  r.field("DemageText", &C::DemageText, "equipped-gun icons, indexed by gun");
  r.field("RangeText", &C::RangeText, "equipped-gun icons, indexed by gun");
  r.field("MegSizeText", &C::MegSizeText, "equipped-gun icons, indexed by gun");
  // Here FireRate is a text label; the members of the same name in Guns and
  // DisplayGunsSpecification are a number and a slider.
  r.field("FireRate", &C::FireRate, "equipped-gun icons, indexed by gun");
  // updateGun saves this index when the player pays, because the player may be looking at another
  // gun by the time the wait ends.
  r.field("currentCharacterIndex", &C::currentCharacterIndex, "the gun being looked at");
  r.field("NewcurrentCharacterIndex", &C::NewcurrentCharacterIndex, "the gun a slot view opens on");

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
  // This name and the next differ only in letter case. C++ treats them as two methods, so a lookup
  // by name has to respect case to tell them apart.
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
  // Takes 500 cash and starts the wait, leaving the gun's values alone; with 499 cash, or while a
  // countdown is running, it returns without changing anything.
  r.call("updateGun", &C::updateGun);
  // The second half of an upgrade: it works from the saved gun number, then refreshes the stored
  // primary and secondary powers whether or not a gun was upgraded.
  r.call("UpdateValueAfterUpdate", &C::UpdateValueAfterUpdate);
}

// Takes the bare class name, so it has to stay inside namespace outbreak.
OUTBREAK_COMPONENT(CharacterSelection)

}  // namespace outbreak
