// The gun store and the customization screen on short or odd scene data and profiles: what the
// scenarios on the real panels cannot reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/bus_selection.h"
#include "frontend/character_accessories.h"
#include "frontend/character_customization.h"
#include "frontend/character_selection.h"
#include "frontend/propertices_checker.h"
#include "frontend/top_bar_script.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

using StoresTest = LaunchFixture;

// Makes a child of the parent and sets its own switch before handing it out, so a part that must
// start hidden is already off when the panel around it comes on.
Ref<SceneObject> Child(Engine& engine, SceneObject& parent, const std::string& name,
                       bool active = true) {
  SceneObject& child = engine.CreateObject(name, &parent);
  child.SetActive(active);
  return Ref<SceneObject>(&child);
}

// First runs every store operation on an empty table, then on two guns, with the current weapon at
// 7 throughout the start. The cash must stay at 5000 because there is nothing to buy.
TEST_F(StoresTest, TheGunStoreSkipsGunsItsTableDoesNotHave) {
  Prefs::SetInt(keys::currentWeaspon, 7);
  Prefs::SetInt(keys::Cash, 5000);
  SceneObject& panel = engine.CreateObject("Store");
  panel.SetActive(false);
  auto& store = panel.AddComponent<BusSelection>();
  panel.SetActive(true);  // no guns at all, and a current weapon past the table
  store.LeftFun();
  store.RightFun();
  store.GunClick(0);
  store.BuyButton();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 5000);

  store.guns.resize(2);
  store.guns[1].Price = 100;
  // Index 5 is past the two guns, so the click is dropped and the index stays at the 7 read from
  // the profile. Clicking 1 is accepted, and a step right from the last gun wraps to 0.
  store.GunClick(5);
  EXPECT_EQ(store.activeObjectIdx, 7);
  store.GunClick(1);
  store.RightFun();
  EXPECT_EQ(store.activeObjectIdx, 0);
}

// Gun 1 carries the mark 3, which means neither owned nor for sale. Clicking, buying and selecting
// it must leave the label, the cash, the mark and the current weapon as they were.
TEST_F(StoresTest, AGunStoreMarkOtherThanOwnedOrNotOwnedLeavesTheViewAndTheCashAlone) {
  Prefs::SetInt(keys::Cash, 5000);
  SceneObject& panel = engine.CreateObject("Store");
  panel.SetActive(false);
  auto& store = panel.AddComponent<BusSelection>();
  store.guns.resize(2);
  store.guns[1].Name = "Uzi";
  store.guns[1].Price = 800;
  auto& priceLabel = engine.CreateObject("Price", &panel).AddComponent<Text>();
  store.price = Ref<Text>(&priceLabel);
  Ref<SceneObject> noCash = Child(engine, panel, "NoCash", false);
  store.nocashPanal = noCash;
  panel.SetActive(true);
  // Written after the panel is on, so nothing that runs at switch-on can replace the mark before
  // the click.
  Prefs::SetInt("GunsLock1", 3);
  store.GunClick(1);
  EXPECT_EQ(priceLabel.text, "Purchased") << "the view of gun 0 stays";
  // The no-cash panel opens although 5000 covers the price of 800, so it is the mark that turns
  // the purchase down here, not the balance.
  store.BuyButton();
  EXPECT_TRUE(noCash->activeSelf());
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 5000);
  EXPECT_EQ(Prefs::GetInt("GunsLock1"), 3);
  store.SelectGun();
  EXPECT_EQ(Prefs::GetInt(keys::currentWeaspon), 0);
}

// Shared scene for the customization tests. A test writes its cash and other profile values first
// and calls Screen() after that, because Screen() switches the panel on and runs its first frame.
class CustomizationTest : public LaunchFixture {
 protected:
  // One character with a clothes table of three accessories, clothes sprites for three items but
  // prices for only two, and four tiles.
  CharacterCustomization& Screen() {
    SceneObject& panel = engine.CreateObject("Customization");
    panel.SetActive(false);
    auto& screen = panel.AddComponent<CharacterCustomization>();
    SceneObject& model = *Child(engine, panel, "Character0");
    auto& table = model.AddComponent<ProperticesChecker>();
    // Only the first clothes object starts visible, so a preview shows up as a change in the
    // children's switches. The child index equals the item index.
    for (int i = 0; i < 3; ++i)
      table.Cloths.push_back(Child(engine, model, "Cloths" + std::to_string(i), i == 0));
    screen.CustomizationPlayers = {Ref<SceneObject>(&model)};
    screen.Cloths = {"Jacket", "Armor", "Hoodie"};
    // Item 0 costs nothing, item 1 costs 300, and item 2 has a sprite and a model but no price,
    // which is the gap the tests probe.
    screen.ClothsPrice = {0, 300};
    screen.EmptyBox = "Empty";
    for (int i = 0; i < 4; ++i) {
      SceneObject& tile = *Child(engine, panel, "Tile" + std::to_string(i));
      tile.AddComponent<Image>();
      tile.AddComponent<Button>();
      Child(engine, tile, "Highlight", false);
      screen.GridBox.push_back(Ref<SceneObject>(&tile));
    }
    screen.PriceText = Ref<Text>(&engine.CreateObject("Price", &panel).AddComponent<Text>());
    // Switched on once all lists are filled. The frame after it lets the start-up code run before
    // a test touches the screen.
    panel.SetActive(true);
    Frames(1);
    return screen;
  }
  // Reads the flag that lets a tile be pressed. The index must be below the four tiles, as it is
  // not checked.
  static bool Clickable(const CharacterCustomization& s, int i) {
    return s.GridBox[i]->GetComponent<Button>()->interactable;
  }
};

// The price list, not the sprite list, decides what can be sold: tile 2 shows the empty box and
// cannot be pressed even though a sprite for it exists.
TEST_F(CustomizationTest, AnItemWithoutAPriceIsNotForSale) {
  Prefs::SetInt(keys::Cash, 1000);
  CharacterCustomization& screen = Screen();
  screen.SelectProperties(1);
  EXPECT_EQ(screen.GridBox[2]->GetComponent<Image>()->sprite, "Empty");
  EXPECT_TRUE(Clickable(screen, 1));
  EXPECT_FALSE(Clickable(screen, 2));
  screen.SelectItem(1);
  // Calling the method directly goes around the disabled tile, so the method has to refuse the
  // item by itself and keep item 1 selected.
  screen.SelectItem(2);  // past the priced items: nothing selected, nothing previewed
  EXPECT_EQ(screen.CurrentSelectedEntity, 1);
  EXPECT_TRUE(screen.CustomizationPlayers[0]->child(1).activeSelf());
  EXPECT_FALSE(screen.CustomizationPlayers[0]->child(2).activeSelf());
  // Buys the item still selected: 1000 - 300 leaves 700, and the profile marks item 1 with 3 while
  // item 2 keeps 0.
  screen.BuyItem();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 700);
  EXPECT_EQ(Prefs::GetInt("BuyCloths1"), 3);
  EXPECT_EQ(Prefs::GetInt("BuyCloths2"), 0);
}

TEST_F(CustomizationTest, CategoriesAndCharactersOutsideTheScreenAreSkipped) {
  Prefs::SetInt(keys::Cash, 1000);
  CharacterCustomization& screen = Screen();
  // All three numbers are refused, so the category stays at the 0 it started with.
  for (int k : {-1, 6, 40}) screen.SelectProperties(k);
  EXPECT_EQ(screen.CurrentSelectedProperties, 0);
  // Masks have no items here: nothing can be bought or worn.
  screen.BuyItem();
  screen.EquppiedItem();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 1000);
  screen.NextCharacter();  // one character only: no step
  EXPECT_EQ(screen.CurrentSelectedPlayer, 0);
  screen.BuyPlayer();  // and it has no price
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 1000);
  EXPECT_EQ(Prefs::GetInt("UnlockPlayer0"), 0);
}

// Player 1, clothes 2 and hat 9 are stored before the outfit comes on. All nine parts start
// visible, so the dresser must switch off the others as well as leave the right ones on.
TEST_F(StoresTest, ThePlayersOutfitFollowsTheProfileAndHidesWhatItDoesNotKnow) {
  Prefs::SetInt(keys::CurrentSelectedPlayer, 1);
  Prefs::SetInt(keys::CurrentCloths, 2);
  Prefs::SetInt(keys::CurrentHat, 9);  // past the hats: none worn
  SceneObject& outfit = engine.CreateObject("Outfit");
  outfit.SetActive(false);
  auto& dresser = outfit.AddComponent<CharacterAccessories>();
  for (int i = 0; i < 3; ++i) {
    dresser.Charcters.push_back(Child(engine, outfit, "Character" + std::to_string(i)));
    dresser.Cloths.push_back(Child(engine, outfit, "Cloths" + std::to_string(i)));
    dresser.Hat.push_back(Child(engine, outfit, "Hat" + std::to_string(i)));
  }
  outfit.SetActive(true);
  Frames(1);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Character 1 and clothes 2 remain. Hat 9 matches none of the three, so each hat is hidden
    // rather than the last one being used in its place.
    EXPECT_EQ(dresser.Charcters[i]->activeSelf(), i == 1);
    EXPECT_EQ(dresser.Cloths[i]->activeSelf(), i == 2);
    EXPECT_FALSE(dresser.Hat[i]->activeSelf());
  }
}

// The top bar is live before the weapon screen exists, so the screen can reach it when a purchase
// goes through.
TEST_F(StoresTest, TheWeaponScreenBuzzesOnARefusedPurchaseAndRefreshesTheTopBarOnABoughtOne) {
  SceneObject& bar = engine.CreateObject("TopBar");
  auto& top = bar.AddComponent<TopBarScript>();
  top.cashText = Ref<Text>(&engine.CreateObject("Cash", &bar).AddComponent<Text>());
  SceneObject& screen = engine.CreateObject("Weapons");
  screen.SetActive(false);
  auto& weapons = screen.AddComponent<CharacterSelection>();
  weapons.guns.resize(2);
  weapons.guns[1].Price = 600;
  screen.SetActive(true);
  Frames(1);
  // Chosen after the first frame, so the start-up code cannot move the choice away from gun 1.
  weapons.currentCharacterIndex = 1;
  // One short of the price of 600, the closest refusal there is.
  Prefs::SetInt(keys::Cash, 599);
  weapons.BuyCharacter();
  EXPECT_TRUE(Logged("device: vibrate"));
  // 650 - 600 leaves 50. No frame runs before the check, so the purchase itself has to refresh the
  // label.
  Prefs::SetInt(keys::Cash, 650);
  weapons.BuyCharacter();
  EXPECT_EQ(top.cashText->text, "50");
}

}  // namespace
}  // namespace outbreak
