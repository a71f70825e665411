#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"

namespace outbreak {

class Gun;

// What a character holds in each hand for one weapon slot.
struct WeaponSlot {
  Ref<SceneObject> RightItem;
  Ref<SceneObject> LeftItem;

  static void Describe(Reflect<WeaponSlot>& r);
};

// A character's weapons. The slot number is the index in `Weapons`; slot 0 is empty hands.
class CharacterInventory : public Component {
 public:
  std::vector<WeaponSlot> Weapons;
  // Gun models and the material names they can be given; the game's rules say which is which.
  std::vector<Ref<SceneObject>> GunToChange;
  std::vector<std::string> WeaponsMeterial;

  // The first slot holding `item` in either hand, or -1. An empty item matches nothing, not the
  // empty hands of a slot.
  int FindSlotWithItem(const SceneObject* item) const;
  // The right-hand item of a slot; nullptr for an empty hand or a slot outside the list.
  SceneObject* RightItem(int slot) const;
  // The gun of a slot, right hand first; nullptr when the slot holds none.
  Gun* GunInSlot(int slot) const;

  void OnCreate() override;

  // The game sets up the carried weapons when a character is created; installed once for the
  // program, not per launch.
  static void SetCreateRule(std::function<void(CharacterInventory&)> rule);

  static void Describe(Reflect<CharacterInventory>& r);

 private:
  const WeaponSlot* Slot(int slot) const;
};

}  // namespace outbreak
