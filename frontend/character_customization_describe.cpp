#include "frontend/character_customization.h"

namespace outbreak {

void CharacterCustomization::Describe(Reflect<CharacterCustomization>& r) {
  r.about("The customization screen: buying and choosing a character, and dressing it in six "
          "categories of accessories bought with cash");
  using C = CharacterCustomization;
  r.field("CharacterRendrer", &C::CharacterRendrer);
  r.field("buttonAudioSource", &C::buttonAudioSource);
  r.field("CustomizationPlayers", &C::CustomizationPlayers, "each carries a ProperticesChecker");
  r.field("CustomizationPlayersPrice", &C::CustomizationPlayersPrice);
  r.field("PlayerAssosories", &C::PlayerAssosories, "the six category tabs; child 0 highlights");
  r.field("Faces", &C::Faces, "face sprite per character");
  r.field("Mask", &C::Mask, "item sprites");
  r.field("Cloths", &C::Cloths, "item sprites");
  r.field("Glasses", &C::Glasses, "item sprites");
  r.field("Shoes", &C::Shoes, "item sprites");
  r.field("Hat", &C::Hat, "item sprites");
  r.field("Pants", &C::Pants, "item sprites");
  r.field("MaskPrice", &C::MaskPrice);
  r.field("ClothsPrice", &C::ClothsPrice);
  r.field("GlassesPrice", &C::GlassesPrice);
  r.field("ShoesPrice", &C::ShoesPrice);
  r.field("HatPrice", &C::HatPrice);
  r.field("PantsPrice", &C::PantsPrice);
  r.field("GridBox", &C::GridBox, "item tiles with Image and Button; child 0 highlights");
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
  r.field("CurrentSelectedProperties", &C::CurrentSelectedProperties, "the category shown");
  r.field("CurrentSelectedPlayer", &C::CurrentSelectedPlayer,
          "the character shown; a new screen starts at 0");
  r.field("previousSelectedCloths", &C::previousSelectedCloths,
          "run-time state, readable by the driver");
  r.field("previousSelectedGlasses", &C::previousSelectedGlasses,
          "run-time state, readable by the driver");
  r.field("previousSelectedHat", &C::previousSelectedHat, "run-time state, readable by the driver");
  r.field("previousSelectedMask", &C::previousSelectedMask,
          "run-time state, readable by the driver");
  r.field("previousSelectedPants", &C::previousSelectedPants,
          "run-time state, readable by the driver");
  r.field("previousSelectedShoes", &C::previousSelectedShoes,
          "run-time state, readable by the driver");
  r.field("CurrentSelectedEntity", &C::CurrentSelectedEntity,
          "run-time state, readable by the driver");
  r.field("leveltoload", &C::leveltoload, "run-time state, readable by the driver");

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
