/*
 * Runs the screen where characters and their accessories are previewed, bought and equipped.
 * CategoryOf gives the current tab's lists, prefs keys and remembered item as one view, so the
 * item methods work alike for all six categories. ImplementSetting fills the grid and hands over
 * to SelectItem, which previews an item and records it in CurrentSelectedEntity for BuyItem and
 * EquppiedItem. Characters follow a parallel path around CurrentSelectedPlayer. Ownership and
 * equipped choices live in Prefs, and the tutorial markers are steered from the same methods.
 */
#include "frontend/character_customization.h"

#include <algorithm>

#include "frontend/panel_helpers.h"
#include "frontend/propertices_checker.h"
#include "frontend/purchase.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "profile/prefs_keys.h"
#include "retention/reward_timers.h"

namespace outbreak {
namespace {

// Ownership is tested for exactly this value, for items and characters alike. Anything else stored
// under the key counts as not owned.
constexpr int kOwned = 3;
constexpr int kTutorialLevel = 2;
constexpr int kTutorialItem = 1;
constexpr const char* kPurchased = "Purchased";
constexpr const char* kNotEnoughCash = "You Have Not Enough Cash";
constexpr const char* kNotPurchased = "You Did not perchase this item";

void SetHighlight(const Ref<SceneObject>& holder, bool shown) {
  // The highlight is the holder's first child, so the order of children in the scene matters. A
  // holder without children is left alone.
  if (holder && holder->childCount() > 0) holder->child(0).SetActive(shown);
}

void SetEntry(const std::vector<Ref<SceneObject>>& list, int index, bool shown) {
  // The range check matters because the remembered item is kept per category, not per character,
  // and one character's list may be shorter than another's.
  if (InList(list, index)) SetActive(list[index], shown);
}

}  // namespace

Ref<CharacterCustomization> CharacterCustomization::instance;

// An item needs both its sprite and its price; a shorter price list cuts the category short
// rather than giving the rest away.
int CharacterCustomization::Category::count() const {
  // With 6 sprites and 4 prices the category has 4 items, and the last two sprites are not
  // offered.
  return static_cast<int>(std::min(sprites->size(), prices->size()));
}

CharacterCustomization::Category CharacterCustomization::CategoryOf(int k) {
  using P = ProperticesChecker;
  // The view points into this object, so writing through previous changes the remembered item
  // itself. The last flag lets tile 0 show the character's face, for masks, glasses and hats.
  // Numbers other than 0 to 4 end up as pants.
  switch (k) {
    case 0:
      return {&Mask,    &MaskPrice, keys::BuyMask, keys::CurrentMask, &previousSelectedMask,
              &P::Mask, true};
    case 1:
      return {
          &Cloths,    &ClothsPrice, keys::BuyCloths, keys::CurrentCloths, &previousSelectedCloths,
          &P::Cloths, false};
    case 2:
      return {&Glasses,
              &GlassesPrice,
              keys::BuyGlasses,
              keys::CurrentGlasses,
              &previousSelectedGlasses,
              &P::Glasses,
              true};
    case 3:
      return {&Shoes,    &ShoesPrice, keys::BuyShoes, keys::CurrentShoes, &previousSelectedShoes,
              &P::Shoes, false};
    case 4:
      return {&Hat, &HatPrice, keys::BuyHat, keys::CurrentHat, &previousSelectedHat, &P::Hat, true};
    default:
      return {&Pants,    &PantsPrice, keys::BuyPants, keys::CurrentPants, &previousSelectedPants,
              &P::Pants, false};
  }
}

bool CharacterCustomization::IsCharacter(int i) const {
  return InList(CustomizationPlayers, i);
}

ProperticesChecker* CharacterCustomization::ShownAccessoryTable() const {
  if (!IsCharacter(CurrentSelectedPlayer) || !CustomizationPlayers[CurrentSelectedPlayer])
    return nullptr;
  return CustomizationPlayers[CurrentSelectedPlayer]->GetComponent<ProperticesChecker>();
}

// ---- hooks ---------------------------------------------------------------------------------

void CharacterCustomization::OnEnable() {
  // The model is shown before ImplementSetting, which goes on to SelectItem and puts the
  // remembered accessory on that character.
  instance = Ref<CharacterCustomization>(this);
  ShowOnly(CustomizationPlayers, CurrentSelectedPlayer);
  ShowCharacter(true);
  HighlightTab(CurrentSelectedProperties);
  ImplementSetting(CurrentSelectedProperties);
  ShowPlayerState();
}

void CharacterCustomization::OnStart() {
  // InTutorial compares this copy, not the pref itself.
  leveltoload = Prefs::GetInt(keys::CurrentSelectedLevel);
  SetActive(BuyButtonTutorial, false);
  SetActive(EquipButtonTutorial, false);
  if (leveltoload != kTutorialLevel) SetActive(characterSelecttutorial, false);
}

void CharacterCustomization::OnFrame() {
  HideRewardTimersAndUpgrade();
  // Checked every frame, so a marker switched on after the tutorial has ended is hidden again.
  if (Prefs::GetInt(keys::tutorialoff) == 1) HideTutorialMarkers();
}

void CharacterCustomization::OnRemove() {
  // Only the registered screen clears the pointer. If another one has registered since, its entry
  // survives.
  if (instance.get() == this) instance.reset();
}

// ---- categories and items ------------------------------------------------------------------

void CharacterCustomization::SelectProperties(int category) {
  if (!IsCategory(category)) return;
  CurrentSelectedProperties = category;
  HighlightTab(category);
  ImplementSetting(category);
}

void CharacterCustomization::HighlightTab(int category) {
  for (size_t k = 0; k < PlayerAssosories.size(); ++k)
    SetHighlight(PlayerAssosories[k], static_cast<int>(k) == category);
}

void CharacterCustomization::ImplementSetting(int category) {
  if (!IsCategory(category)) return;
  CurrentSelectedProperties = category;
  const Category view = CategoryOf(category);
  const int count = view.count();
  for (size_t i = 0; i < GridBox.size(); ++i) {
    Image* tile = GridBox[i] ? GridBox[i]->GetComponent<Image>() : nullptr;
    if (!tile) continue;
    const int item = static_cast<int>(i);
    // With 9 tiles and 6 items, tiles 0 to 5 get item pictures and 6 to 8 get EmptyBox. The count
    // is tested first, so an empty category shows no face on tile 0 either.
    if (item >= count)
      tile->sprite = EmptyBox;
    else if (item == 0 && view.faceOnTileZero && CurrentSelectedPlayer >= 0 &&
             static_cast<size_t>(CurrentSelectedPlayer) < Faces.size())
      tile->sprite = Faces[CurrentSelectedPlayer];
    else
      tile->sprite = (*view.sprites)[i];
  }
  // Selecting the remembered item again brings preview, price and buttons into line with the new
  // tab or character.
  SelectItem(*view.previous);
}

void CharacterCustomization::SelectItem(int c) {
  if (InTutorial() && c == kTutorialItem) {
    SetActive(characterSelecttutorial, false);
    SetActive(BuyButtonTutorial, true);
  }
  const Category view = CategoryOf(CurrentSelectedProperties);
  const int count = view.count();
  for (size_t i = 0; i < GridBox.size(); ++i) {
    if (!GridBox[i]) continue;
    if (auto* button = GridBox[i]->GetComponent<Button>())
      button->interactable = static_cast<int>(i) < count;
    SetHighlight(GridBox[i], static_cast<int>(i) == c);
  }
  // A tile past the category's items names nothing to preview, price or buy.
  if (c < 0 || c >= count) return;

  if (ProperticesChecker* table = ShownAccessoryTable()) {
    const std::vector<Ref<SceneObject>>& accessories = table->*view.accessories;
    // Hiding comes before showing so that choosing the same item again leaves it visible: with
    // previous and c both 2, entry 2 goes off and then on.
    SetEntry(accessories, *view.previous, false);
    SetEntry(accessories, c, true);
  }
  *view.previous = c;

  // Just one of the three buttons is left on: buy for an item not owned, equipped for the one
  // worn, equip for other owned items.
  if (ItemOwned(c)) {
    SetActive(ItemBuyButton, false);
    SetText(PriceText, kPurchased);
    const bool worn = Prefs::GetInt(view.equippedKey) == c;
    SetActive(ItemEquippedButton, worn);
    SetActive(ItemEquippButton, !worn);
  } else {
    SetActive(ItemBuyButton, true);
    SetActive(ItemEquippButton, false);
    SetActive(ItemEquippedButton, false);
    SetText(PriceText, std::to_string((*view.prices)[c]));
  }
  // Reached only by an index within the category, so a press on an empty tile leaves the earlier
  // choice in place for buying and equipping.
  CurrentSelectedEntity = c;
}

bool CharacterCustomization::ItemOwned(int c) {
  // The key joins the category's family with the item index, so item 2 of one tab and item 2 of
  // another are owned separately.
  return Prefs::GetInt(keys::FamilyKey(CategoryOf(CurrentSelectedProperties).ownedKey, c)) ==
         kOwned;
}

void CharacterCustomization::BuyItem() {
  if (InTutorial()) SetActive(EquipButtonTutorial, true);
  const Category view = CategoryOf(CurrentSelectedProperties);
  const int c = CurrentSelectedEntity;
  // Checked again because CurrentSelectedEntity may date from another category with more items.
  if (c < 0 || c >= view.count()) return;
  const int price = (*view.prices)[c];
  if (CanAfford(keys::Cash, price)) {
    Prefs::SetInt(keys::FamilyKey(view.ownedKey, c), kOwned);
    Prefs::SetInt(view.equippedKey, c);  // a bought item is worn at once
    SetActive(ItemEquippButton, true);
    SetActive(ItemBuyButton, false);
    SetText(PriceText, kPurchased);
    Pay(keys::Cash, price);
    if (CurrentSelectedProperties == kClothes && leveltoload == kTutorialLevel)
      SetActive(characterSelecttutorial, false);
  } else {
    Tell(kNotEnoughCash);
  }
  // Runs after Pay so that the bar is initialized with the new balance. A refused purchase
  // refreshes it too.
  RefreshTopBar();
}

void CharacterCustomization::EquppiedItem() {
  if (InTutorial()) {
    Prefs::SetInt(keys::tutorialoff, 1);
    HideTutorialMarkers();
    // Once Selectable is 1, InTutorial returns false, so this block runs only once per profile
    // unless the pref is set back to 0.
    Prefs::SetInt(keys::Selectable, 1);
  }
  const Category view = CategoryOf(CurrentSelectedProperties);
  const int c = CurrentSelectedEntity;
  if (c < 0 || c >= view.count()) return;
  // Ownership is read from Prefs again here. An item not owned leaves the equipped key untouched
  // and brings back the buy button and the price.
  if (ItemOwned(c)) {
    Prefs::SetInt(view.equippedKey, c);
    SetActive(ItemEquippedButton, true);
    SetActive(ItemEquippButton, false);
    SetActive(ItemBuyButton, false);
    SetText(PriceText, kPurchased);
    if (CurrentSelectedProperties == kClothes && leveltoload == kTutorialLevel)
      HideTutorialMarkers();
  } else {
    SetActive(ItemEquippButton, false);
    SetActive(ItemBuyButton, true);
    SetText(PriceText, std::to_string((*view.prices)[c]));
    Tell(kNotPurchased);
  }
}

// ---- characters ----------------------------------------------------------------------------

void CharacterCustomization::ShowCharacter(bool shown) {
  if (!IsCharacter(CurrentSelectedPlayer)) return;
  const Ref<SceneObject>& model = CustomizationPlayers[CurrentSelectedPlayer];
  SetActive(model, shown);
  // The turntable is told only when a model appears. Hiding leaves it with the last one it was
  // given.
  if (shown && CharacterRendrer) CharacterRendrer->Show(model.get());
}

void CharacterCustomization::NextCharacter() {
  StepCharacter(+1);
}
void CharacterCustomization::PreviousCharacter() {
  StepCharacter(-1);
}

// The list has ends: no step past the first or the last character.
void CharacterCustomization::StepCharacter(int step) {
  Click();
  // The old model must be hidden before the index moves, since ShowCharacter works on
  // CurrentSelectedPlayer. With 3 characters, a step right from 2 gives 3, which is refused, and
  // character 2 is shown again.
  ShowCharacter(false);
  const int next = CurrentSelectedPlayer + step;
  if (IsCharacter(next)) CurrentSelectedPlayer = next;
  ShowCharacter(true);
  ImplementSetting(CurrentSelectedProperties);
  ShowPlayerState();
}

void CharacterCustomization::ShowPlayerState() {
  const int i = CurrentSelectedPlayer;
  if (Prefs::GetInt(keys::FamilyKey(keys::UnlockPlayer, i)) == kOwned) {
    SetActive(PlayerBuyButton, false);
    SetText(characterPriceText, kPurchased);
    // Owning, choosing and viewing are separate: the pref names the chosen character, while i is
    // merely the one on view.
    const bool chosen = Prefs::GetInt(keys::CurrentSelectedPlayer) == i;
    SetActive(PlayerSelectedButton, chosen);
    SetActive(PlayerSelectButton, !chosen);
  } else {
    SetActive(PlayerSelectedButton, false);
    SetActive(PlayerSelectButton, false);
    SetActive(PlayerBuyButton, true);
    // A character without a price keeps whatever text was there before.
    if (static_cast<size_t>(i) < CustomizationPlayersPrice.size())
      SetText(characterPriceText, std::to_string(CustomizationPlayersPrice[i]));
  }
}

void CharacterCustomization::BuyPlayer() {
  const int i = CurrentSelectedPlayer;
  // A character without a price is not for sale.
  if (i < 0 || static_cast<size_t>(i) >= CustomizationPlayersPrice.size()) return;
  const int price = CustomizationPlayersPrice[i];
  if (!CanAfford(keys::Cash, price)) {
    Tell(kNotEnoughCash);
  } else {
    Prefs::SetInt(keys::FamilyKey(keys::UnlockPlayer, i), kOwned);
    // The unlock mark is written first because ChooseShownCharacter does not check ownership
    // itself.
    ChooseShownCharacter();
    Pay(keys::Cash, price);
  }
  RefreshTopBar();
}

void CharacterCustomization::SelectPlayer() {
  if (Prefs::GetInt(keys::FamilyKey(keys::UnlockPlayer, CurrentSelectedPlayer)) != kOwned) {
    Tell(kNotEnoughCash);
    return;
  }
  ChooseShownCharacter();
}

// Callers must have settled ownership beforehand. CharacterAccessories reads the index stored here
// when it dresses its model.
void CharacterCustomization::ChooseShownCharacter() {
  Prefs::SetInt(keys::CurrentSelectedPlayer, CurrentSelectedPlayer);
  SetActive(PlayerSelectedButton, true);
  SetActive(PlayerSelectButton, false);
  SetActive(PlayerBuyButton, false);
  SetText(characterPriceText, kPurchased);
}

// ---- small steps ---------------------------------------------------------------------------

bool CharacterCustomization::InTutorial() const {
  // Both conditions are needed: the tutorial runs only on its level, and only until EquppiedItem
  // sets Selectable.
  return leveltoload == kTutorialLevel && Prefs::GetInt(keys::Selectable) == 0;
}

void CharacterCustomization::HideTutorialMarkers() {
  SetActive(characterSelecttutorial, false);
  SetActive(BuyButtonTutorial, false);
  SetActive(EquipButtonTutorial, false);
}

void CharacterCustomization::Click() {
  if (buttonAudioSource) buttonAudioSource->Play();
}

void CharacterCustomization::Tell(const std::string& message) {
  if (infoDialoge) infoDialoge->ShowInformation(message);
}

void CharacterCustomization::RefreshTopBar() {
  // The bar assigned to this screen wins, and the shared instance is the fallback. With neither,
  // nothing is refreshed.
  TopBarScript* bar = topBarScript ? topBarScript.get() : TopBarScript::instance.get();
  if (bar) bar->Initialization();
}

}  // namespace outbreak
