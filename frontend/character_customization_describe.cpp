/*
 * Publishes the customization screen to the reflection layer: its scene references, item tables,
 * run-time state and button handlers, each under a string name. Nothing here runs the screen's
 * logic. The static instance and the private helpers are left out, and so are the lifecycle
 * overrides such as OnEnable and OnFrame.
 */
#include "frontend/character_customization.h"

namespace outbreak {

void CharacterCustomization::Describe(Reflect<CharacterCustomization>& r) {
  r.about("The customization screen: buying and choosing a character, and dressing it in six "
          "categories of accessories bought with cash");
  using C = CharacterCustomization;
  // Each entry pairs a string with a member pointer. The compiler checks the pointer but not the
  // string, so a renamed member stops the build while a mistyped name does not.
  r.field("CharacterRendrer", &C::CharacterRendrer, "the character model on show");
  r.field("buttonAudioSource", &C::buttonAudioSource, "the click sound");
  r.field("CustomizationPlayers", &C::CustomizationPlayers, "each carries a ProperticesChecker");
  // Prices are held apart from the models, so entry i here belongs to character i in
  // CustomizationPlayers.
  r.field("CustomizationPlayersPrice", &C::CustomizationPlayersPrice,
          "the price of each character");
  r.field("PlayerAssosories", &C::PlayerAssosories, "the six category tabs; child 0 highlights");
  r.field("Faces", &C::Faces, "face sprite per character");
  // The six sprite lists are matched by position with the six price lists below. Removing sprite 2
  // from Mask alone would move sprite 3 to position 2, where it meets the price of the removed
  // mask.
  r.field("Mask", &C::Mask, "item sprites");
  r.field("Cloths", &C::Cloths, "item sprites");
  r.field("Glasses", &C::Glasses, "item sprites");
  r.field("Shoes", &C::Shoes, "item sprites");
  r.field("Hat", &C::Hat, "item sprites");
  r.field("Pants", &C::Pants, "item sprites");
  r.field("MaskPrice", &C::MaskPrice, "the price of each mask");
  r.field("ClothsPrice", &C::ClothsPrice, "the price of each item of clothing");
  r.field("GlassesPrice", &C::GlassesPrice, "the price of each pair of glasses");
  r.field("ShoesPrice", &C::ShoesPrice, "the price of each pair of shoes");
  r.field("HatPrice", &C::HatPrice, "the price of each hat");
  r.field("PantsPrice", &C::PantsPrice, "the price of each pair of trousers");
  // One set of tiles serves all six categories, since there is no tile list per category.
  r.field("GridBox", &C::GridBox, "item tiles with Image and Button; child 0 highlights");
  r.field("EmptyBox", &C::EmptyBox, "shown for a category with nothing chosen");
  r.field("PriceText", &C::PriceText, "the price of the item viewed");
  // The three item buttons are separate objects from the three character buttons that follow, so
  // the state of an item and that of a character can be shown side by side.
  r.field("ItemBuyButton", &C::ItemBuyButton, "buys the item viewed");
  r.field("ItemEquippButton", &C::ItemEquippButton, "equips the item viewed");
  r.field("ItemEquippedButton", &C::ItemEquippedButton, "shows that the item viewed is worn");
  r.field("PlayerBuyButton", &C::PlayerBuyButton, "buys the character viewed");
  r.field("PlayerSelectButton", &C::PlayerSelectButton, "selects the character viewed");
  r.field("PlayerSelectedButton", &C::PlayerSelectedButton,
          "shows that the character viewed is the one selected");
  r.field("characterPriceText", &C::characterPriceText, "the price of the character viewed");
  r.field("infoDialoge", &C::infoDialoge, "the dialog that tells of refusals and purchases");
  r.field("topBarScript", &C::topBarScript, "the top bar, told when the cash changes");
  r.field("characterSelecttutorial", &C::characterSelecttutorial,
          "the tutorial marker over the character select button");
  r.field("BuyButtonTutorial", &C::BuyButtonTutorial, "the tutorial marker over the buy button");
  r.field("EquipButtonTutorial", &C::EquipButtonTutorial,
          "the tutorial marker over the equip button");
  // Valid categories run from 0 to 5, the range IsCategory accepts.
  r.field("CurrentSelectedProperties", &C::CurrentSelectedProperties, "the category shown");
  r.field("CurrentSelectedPlayer", &C::CurrentSelectedPlayer,
          "the character shown; a new screen starts at 0");
  // One value is kept per category, so moving between tabs need not lose the choice made in
  // another. All six start at 0.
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

  // This handler and the next two take an int, a category for the first two and an item for
  // SelectItem, so whatever calls them by name must supply it. The remaining six take no argument
  // and depend on what the screen holds as current.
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
