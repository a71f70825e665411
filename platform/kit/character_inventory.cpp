/*
 * Looks up what a character carries by slot number and runs one program-wide set-up rule as an
 * inventory is created. Slot lookups share one range-checked accessor, so a bad slot number gives
 * nullptr rather than a read past the list. The rule has to be installed before the inventories it
 * should fill are created, since OnCreate reads it at that moment; with no rule the slots stay as
 * they were.
 */
#include "platform/kit/character_inventory.h"

#include "platform/kit/gun.h"

namespace outbreak {

namespace {
// A function-local static is built on first use, so a rule can be installed even during another
// file's static set-up.
std::function<void(CharacterInventory&)>& CreateRule() {
  static std::function<void(CharacterInventory&)> rule;
  return rule;
}
}  // namespace

void CharacterInventory::SetCreateRule(std::function<void(CharacterInventory&)> rule) {
  CreateRule() = std::move(rule);
}

void CharacterInventory::OnCreate() {
  if (auto& rule = CreateRule()) rule(*this);
}

const WeaponSlot* CharacterInventory::Slot(int slot) const {
  // With three slots, 0 to 2 pass while 3 and -1 give nullptr.
  if (slot < 0 || static_cast<size_t>(slot) >= Weapons.size()) return nullptr;
  return &Weapons[static_cast<size_t>(slot)];
}

int CharacterInventory::FindSlotWithItem(const SceneObject* item) const {
  if (!item) return -1;
  for (size_t i = 0; i < Weapons.size(); ++i)
    if (Weapons[i].RightItem == item || Weapons[i].LeftItem == item) return static_cast<int>(i);
  return -1;
}

SceneObject* CharacterInventory::RightItem(int slot) const {
  const WeaponSlot* s = Slot(slot);
  return s ? s->RightItem.get() : nullptr;
}

Gun* CharacterInventory::GunInSlot(int slot) const {
  const WeaponSlot* s = Slot(slot);
  if (!s) return nullptr;
  // An item that is no gun does not end the search: a knife on the right still lets a gun on the
  // left be found.
  for (const Ref<SceneObject>* hand : {&s->RightItem, &s->LeftItem})
    if (SceneObject* item = hand->get())
      if (Gun* gun = item->GetComponent<Gun>()) return gun;
  return nullptr;
}

void WeaponSlot::Describe(Reflect<WeaponSlot>& r) {
  r.about("What a character holds in each hand for one weapon slot");
  r.field("RightItem", &WeaponSlot::RightItem, "what the right hand holds in this slot");
  r.field("LeftItem", &WeaponSlot::LeftItem, "what the left hand holds in this slot");
}

void CharacterInventory::Describe(Reflect<CharacterInventory>& r) {
  r.about("A character's weapons");
  r.field("Weapons", &CharacterInventory::Weapons, "the weapon slots, in slot order");
  r.field("GunToChange", &CharacterInventory::GunToChange,
          "gun models and the material names they can be given; the game's rules say which is "
          "which");
  r.field("WeaponsMeterial", &CharacterInventory::WeaponsMeterial,
          "gun models and the material names they can be given; the game's rules say which is "
          "which");
}

OUTBREAK_RECORD(WeaponSlot)
OUTBREAK_COMPONENT(CharacterInventory)

}  // namespace outbreak
