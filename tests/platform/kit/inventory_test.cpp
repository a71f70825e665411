/*
 * Checks how CharacterInventory maps weapon slots to the items in a character's right and left
 * hand, and when its create rule runs. The fixture lists three child items in four slots, and the
 * lookup tests go both ways, from item to slot and from slot to gun, before and after an item
 * leaves the engine. The create rule is tested on a detached template and its copy instead.
 */
#include <vector>

#include "platform/kit/character_inventory.h"
#include "platform/kit/gun.h"
#include "platform/kit/melee.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// Slot 0 empty hands, 1 fists, 2 a pistol, 3 a rifle held in the left hand only.
class InventoryTest : public LaunchFixture {
 protected:
  SceneObject& Item(const char* name) { return engine.CreateObject(name, &character); }

  SceneObject& character = engine.CreateObject("character");
  SceneObject& fists = Item("fists");
  SceneObject& pistol = Item("pistol");
  SceneObject& rifle = Item("rifle");
  SceneObject& stranger = engine.CreateObject("stranger");
  Melee& fistsMelee = fists.AddComponent<Melee>();
  Gun& pistolGun = pistol.AddComponent<Gun>();
  Gun& rifleGun = rifle.AddComponent<Gun>();
  CharacterInventory& inventory = Inventory();

  // Runs as the last member initializer. The slots point at the items, so those members must stay
  // declared above inventory.
  CharacterInventory& Inventory() {
    auto& inv = character.AddComponent<CharacterInventory>();
    inv.Weapons = {{}, {&fists, {}}, {&pistol, {}}, {{}, &rifle}};
    return inv;
  }
  // The rule is shared by all inventories and one test's rule captures a local vector by
  // reference, so it must not outlast that test.
  void TearDown() override { CharacterInventory::SetCreateRule(nullptr); }
};

TEST_F(InventoryTest, SlotLookups) {
  struct ItemCase {
    const SceneObject* item;
    int slot;
  };
  for (const ItemCase& c : std::vector<ItemCase>{
           {&fists, 1}, {&pistol, 2}, {&rifle, 3}, {&stranger, -1}, {nullptr, -1}})
    EXPECT_EQ(inventory.FindSlotWithItem(c.item), c.slot) << (c.item ? c.item->name : "none");

  struct GunCase {
    int slot;
    const Gun* gun;
  };
  for (const GunCase& c : std::vector<GunCase>{{0, nullptr},
                                               {1, nullptr},
                                               {2, &pistolGun},
                                               {3, &rifleGun},
                                               {4, nullptr},
                                               {-1, nullptr}})
    EXPECT_EQ(inventory.GunInSlot(c.slot), c.gun) << "slot " << c.slot;

  EXPECT_EQ(inventory.RightItem(2), &pistol);
  EXPECT_EQ(inventory.RightItem(3), nullptr);
  EXPECT_EQ(inventory.RightItem(99), nullptr);
}

TEST_F(InventoryTest, RemovedItemsAreNoLongerFound) {
  engine.Remove(pistol);
  Frames(1);
  EXPECT_EQ(inventory.GunInSlot(2), nullptr);
  EXPECT_EQ(inventory.RightItem(2), nullptr);
  // The first hand of slot 2 now refers to nothing, just as slot 0 does, so a plain comparison
  // with null would return a slot here.
  EXPECT_EQ(inventory.FindSlotWithItem(nullptr), -1) << "the emptied hand must not match";
}

TEST_F(InventoryTest, CreateRuleRunsOnceWhenTheCharacterFirstComesIntoPlay) {
  std::vector<size_t> slotsSeen;
  CharacterInventory::SetCreateRule(
      [&](CharacterInventory& inv) { slotsSeen.push_back(inv.Weapons.size()); });
  SceneObject& tmpl = engine.CreateDetached("template");
  tmpl.AddComponent<CharacterInventory>().Weapons.resize(9);
  EXPECT_TRUE(slotsSeen.empty()) << "a template is not in play";

  SceneObject& copy = engine.Copy(tmpl);
  copy.SetActive(false);
  copy.SetActive(true);
  // The single 9 shows two things: the copied slots were in place before the rule ran, and
  // switching the copy off and on did not run it again.
  EXPECT_EQ(slotsSeen, std::vector<size_t>{9});
}

}  // namespace
}  // namespace outbreak
