// The game's set-up of the kit's characters: the carried gun's look, the weapon in hand at the
// start, the endless level's tougher enemies, and the weapon buttons following a switch.
#include "levelplay/character_rules.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/gun_numbering.h"
#include "platform/kit/actor.h"
#include "platform/kit/animator.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/character_switcher.h"
#include "platform/kit/enemy_brain.h"
#include "platform/kit/renderer.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr int kEndlessLevelIndex = 9;

SceneObject* LeftHandItem(const CharacterInventory& inventory, int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= inventory.Weapons.size()) return nullptr;
  return inventory.Weapons[slot].LeftItem.get();
}

// Before the first cleared level a character shows only what it holds. This runs once the
// motor has put its start weapon in the hands: run when the inventory is created, it would hide
// the pistol the motor is about to equip.
void HideWhatIsNotHeld(CharacterMotor& motor) {
  if (Prefs::GetInt(keys::CurrentLevelOfStoryOne) != 0) return;
  CharacterInventory* inventory = motor.inventory();
  if (!inventory) return;
  SceneObject* held[] = {motor.RightHandItem(), LeftHandItem(*inventory, motor.EquippedSlot)};
  for (const WeaponSlot& slot : inventory->Weapons)
    for (const Ref<SceneObject>* hand : {&slot.RightItem, &slot.LeftItem})
      if (SceneObject* item = hand->get(); item && item != held[0] && item != held[1])
        item->SetActive(false);
  for (SceneObject* item : held)
    if (item) item->SetActive(true);
}

void SetUpInventory(CharacterInventory& inventory) {
  if (Prefs::GetInt(keys::CurrentLevelOfStoryOne) == 0) return;
  int g = Prefs::GetInt(keys::myGuns);
  if (!IsGunIndex(g)) return;
  GunNumber gun = SplitGunIndex(g);
  if (gun.tier == 0) return;  // tier 0 keeps the model's own material
  size_t model = static_cast<size_t>(ModelOfFamily(gun.family));
  size_t material = static_cast<size_t>(MaterialOf(gun));
  if (model >= inventory.GunToChange.size() || material >= inventory.WeaponsMeterial.size()) return;
  if (SceneObject* m = inventory.GunToChange[model].get())
    if (auto* renderer = m->GetComponentInChildren<Renderer>(true))
      renderer->material = inventory.WeaponsMeterial[material];
}

void SetUpMotor(CharacterMotor& motor) {
  if (!motor.isEnemy) {
    motor.Equip(2);  // the pistol
    if (Prefs::GetInt(keys::CurrentLevelOfStoryOne) >= 1 &&
        !motor.Equip(SlotOfFamily(Prefs::GetInt(keys::CurrentlySelectedGun))))
      motor.Unequip();
    HideWhatIsNotHeld(motor);
    return;
  }
  HideWhatIsNotHeld(motor);
  if (Prefs::GetInt(keys::CurrentSelectedLevel) != kEndlessLevelIndex) return;
  if (auto* animator = motor.object().GetComponentInChildren<Animator>(true))
    if (SceneObject* shared = motor.engine().FindWithTag("Animator"))
      if (auto* source = shared->GetComponentInChildren<Animator>(true))
        animator->controller = source->controller;
  if (auto* brain = motor.object().GetComponent<EnemyBrain>()) {
    brain->Speed = 3.5f;
    brain->CanRun = true;
    brain->SightDistance = 500;
    brain->InvestigationCheckDistance = 500;
    brain->SearchWalkDistance = 500;
  }
}

void RebindButtons(CharacterSwitcher& switcher) {
  Actor* controlled = switcher.Controlled();
  if (controlled && GameStateManager::instance)
    GameStateManager::instance->SetPlayerToButton(&controlled->object());
}

}  // namespace

void InstallCharacterRules() {
  CharacterInventory::SetCreateRule(SetUpInventory);
  CharacterMotor::SetStartRule(SetUpMotor);
  CharacterSwitcher::SetSwitchRule(RebindButtons);
}

}  // namespace outbreak
