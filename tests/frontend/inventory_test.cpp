/*
 * Checks how the inventory marks owned guns and how the shop switches between panels. Ownership is
 * read from Prefs when the inventory panel becomes active, so each test stores the guns and fills
 * the slots first, then activates the panel and runs a frame. The helpers read the result back
 * from the slot's image and button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/inventry_controller.h"
#include "frontend/shop_manager.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "profile/prefs_keys.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class InventoryTest : public LaunchFixture {
 protected:
  // An inventory of `slots` locked slots and the given owned pictures.
  InventryController& Inventory(int slots, std::vector<std::string> pictures) {
    SceneObject& panel = engine.CreateObject("Inventory");
    // Held inactive so that the caller can finish the prefs and slots before the component starts.
    panel.SetActive(false);
    auto& inventory = panel.AddComponent<InventryController>();
    for (int i = 0; i < slots; ++i) {
      SceneObject& slot = engine.CreateObject("Slot" + std::to_string(i), &panel);
      auto& image = slot.AddComponent<Image>();
      // Slots begin locked and not clickable, so a slot the inventory skips can be told from one
      // it marked.
      image.sprite = "Locked";
      slot.AddComponent<Button>().interactable = false;
      InventoryItem item;
      item.SlotImage = Ref<Image>(&image);
      inventory.Gun.push_back(item);
    }
    inventory.GunsImage = std::move(pictures);
    return inventory;
  }
  // 3 is the stored value that counts as owned.
  static void Own(int gun) { Prefs::SetInt(keys::FamilyKey(keys::UnlockGun, gun), 3); }
  static std::string Sprite(const InventryController& c, size_t i) { return c.Gun[i].SlotImage->sprite; }
  static bool Clickable(const InventryController& c, size_t i) {
    return c.Gun[i].SlotImage->object().GetComponent<Button>()->interactable;
  }
};

// Of four slots with four pictures, 0 and 2 are marked. Slot 1 holds 1 instead of 3, and slot 3
// stays locked although it is owned and has a picture.
TEST_F(InventoryTest, OwnedGunsShowTheirPictureAndCanBePickedButTheLastSlotIsNoGun) {
  Own(0);
  Own(2);
  Own(3);  // the last slot: never marked
  Prefs::SetInt(keys::FamilyKey(keys::UnlockGun, 1), 1);  // anything but 3 is not owned
  InventryController& inventory = Inventory(4, {"Pistol", "Uzi", "Rifle", "Sniper"});
  inventory.object().SetActive(true);
  Frames(1);
  EXPECT_EQ(Sprite(inventory, 0), "Pistol");
  EXPECT_TRUE(Clickable(inventory, 0));
  EXPECT_EQ(Sprite(inventory, 1), "Locked");
  EXPECT_FALSE(Clickable(inventory, 1));
  EXPECT_EQ(Sprite(inventory, 2), "Rifle");
  EXPECT_TRUE(Clickable(inventory, 2));
  EXPECT_EQ(Sprite(inventory, 3), "Locked");
  EXPECT_FALSE(Clickable(inventory, 3));

  // The index of the picked slot is what gets stored under myGuns.
  inventory.onBtnClickGun(2);
  EXPECT_EQ(Prefs::GetInt(keys::myGuns), 2);
  EXPECT_EQ(Prefs::GetInt(keys::currentWeaspon), 0);
}

TEST_F(InventoryTest, ShortSceneDataIsSkippedNotRead) {
  Own(0);
  Own(1);
  // No slots at all, and more slots than pictures: nothing is read past either list.
  InventryController& empty = Inventory(0, {});
  InventryController& unpictured = Inventory(3, {"Pistol"});
  // Gun 0 is owned but its slot has no image, so marking it must pass over the empty reference and
  // still reach slot 1.
  unpictured.Gun[0].SlotImage = {};
  empty.object().SetActive(true);
  unpictured.object().SetActive(true);
  Frames(1);
  // Gun 1 is owned but the list holds just one picture: the slot keeps its locked sprite and can
  // be clicked all the same.
  EXPECT_EQ(Sprite(unpictured, 1), "Locked");
  EXPECT_TRUE(Clickable(unpictured, 1));
}

TEST_F(InventoryTest, TheShopSharesTheInventorysSwitches) {
  SceneObject& main = engine.CreateObject("Main");
  SceneObject& weapons = engine.CreateObject("Weapons");
  SceneObject& inventoryPanel = engine.CreateObject("InventoryPanel");
  SceneObject& shopPanel = engine.CreateObject("ShopPanel");
  auto& shop = shopPanel.AddComponent<ShopManager>();
  shop.MainMenuPanal = Ref<SceneObject>(&main);
  shop.GunSelectionPanal = Ref<SceneObject>(&weapons);
  shop.InvetoryPanal = Ref<SceneObject>(&inventoryPanel);
  shop.ShopPanal = Ref<SceneObject>(&shopPanel);
  struct Case {
    // The handlers are members of PanelSwitches and are called on a ShopManager, which works
    // because it derives from that class.
    void (PanelSwitches::*press)();
    bool main, weapons, inventory, shop;
  };
  const Case cases[] = {
      {&PanelSwitches::OnMissionClick, true, false, false, false},
      {&PanelSwitches::OnGunSelectionClick, false, true, false, false},
      {&PanelSwitches::OnInventoryClick, false, false, true, false},
      {&PanelSwitches::OnShopClick, false, false, false, true},
  };
  for (const Case& c : cases) {
    // With all four on beforehand, a switch that forgets to turn one of the others off is caught.
    for (SceneObject* o : {&main, &weapons, &inventoryPanel, &shopPanel}) o->SetActive(true);
    (shop.*c.press)();
    EXPECT_EQ(main.activeSelf(), c.main);
    EXPECT_EQ(weapons.activeSelf(), c.weapons);
    EXPECT_EQ(inventoryPanel.activeSelf(), c.inventory);
    EXPECT_EQ(shopPanel.activeSelf(), c.shop);
  }
}

}  // namespace
}  // namespace outbreak
