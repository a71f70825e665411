#include "frontend/character_customization.h"

namespace outbreak {

void CharacterCustomization::Describe(Reflect<CharacterCustomization>& r) {
  r.about("The customization screen: buying and choosing a character, and dressing it in six "
          "categories of accessories bought with cash");
  using C = CharacterCustomization;
  r.field("CharacterRendrer", &C::CharacterRendrer);
  r.field("buttonAudioSource", &C::buttonAudioSource);
  r.field("CustomizationPlayers", &C::CustomizationPlayers);
  r.field("CustomizationPlayersPrice", &C::CustomizationPlayersPrice);
  r.field("PlayerAssosories", &C::PlayerAssosories);
  r.field("Faces", &C::Faces);
  r.field("Mask", &C::Mask);
  r.field("Cloths", &C::Cloths);
  r.field("Glasses", &C::Glasses);
  r.field("Shoes", &C::Shoes);
  r.field("Hat", &C::Hat);
  r.field("Pants", &C::Pants);
  r.field("MaskPrice", &C::MaskPrice);
  r.field("ClothsPrice", &C::ClothsPrice);
  r.field("GlassesPrice", &C::GlassesPrice);
  r.field("ShoesPrice", &C::ShoesPrice);
  r.field("HatPrice", &C::HatPrice);
  r.field("PantsPrice", &C::PantsPrice);
  r.field("GridBox", &C::GridBox);
  r.field("EmptyBox", &C::EmptyBox);
  r.field("PriceText", &C::PriceText);
  r.field("ItemBuyButton", &C::ItemBuyButton);
  r.field("ItemEquippButton", &C::ItemEquippButton);
  r.field("ItemEquippedButton", &C::ItemEquippedButton);
  r.field("PlayerBuyButton", &C::PlayerBuyButton);
  r.field("PlayerSelectButton", &C::PlayerSelectButton);
  r.field("PlayerSelectedButton", &C::PlayerSelectedButton);
  r.field("characterPriceText", &C::characterPriceText);
  r.field("infoDialoge", &C::infoDialoge);
  r.field("topBarScript", &C::topBarScript);
  r.field("characterSelecttutorial", &C::characterSelecttutorial);
  r.field("BuyButtonTutorial", &C::BuyButtonTutorial);
  r.field("EquipButtonTutorial", &C::EquipButtonTutorial);
  r.field("CurrentSelectedProperties", &C::CurrentSelectedProperties);
  r.field("CurrentSelectedPlayer", &C::CurrentSelectedPlayer);
  r.field("previousSelectedCloths", &C::previousSelectedCloths);
  r.field("previousSelectedGlasses", &C::previousSelectedGlasses);
  r.field("previousSelectedHat", &C::previousSelectedHat);
  r.field("previousSelectedMask", &C::previousSelectedMask);
  r.field("previousSelectedPants", &C::previousSelectedPants);
  r.field("previousSelectedShoes", &C::previousSelectedShoes);
  r.field("CurrentSelectedEntity", &C::CurrentSelectedEntity);
  r.field("leveltoload", &C::leveltoload);

  r.call("SelectProperties", &C::SelectProperties);
  r.call("ImplementSetting", &C::ImplementSetting);
  r.call("SelectItem", &C::SelectItem);
  r.call("BuyItem", &C::BuyItem);
  r.call("EquppiedItem", &C::EquppiedItem);
  r.call("NextCharacter", &C::NextCharacter);
  r.call("PreviousCharacter", &C::PreviousCharacter);
  r.call("BuyPlayer", &C::BuyPlayer);
  r.call("SelectPlayer", &C::SelectPlayer);
}

OUTBREAK_COMPONENT(CharacterCustomization)

}  // namespace outbreak
