/*
 * A press moves the stored tutorial step from 2 to 3, equips the slot holding the target item and
 * switches two sets of button objects.
 */
#include "levelplay/equip_bar.h"

#include "levelplay/game_state_manager.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

void EquipBar::OnPress() {
  CharacterMotor* motor = Motor.get();
  // Without a motor the tutorial step stays where it is too.
  if (!motor) return;
  // The melee step of the in-level tutorial is done with the first press.
  if (Prefs::GetInt(keys::IsTutorial) == 2) {
    Prefs::SetInt(keys::IsTutorial, 3);
    if (GameStateManager* gsm = GameStateManager::instance) gsm->TutorialVsInput();
  }
  CharacterInventory* inventory = motor->inventory();
  int slot = inventory ? inventory->FindSlotWithItem(Target.get()) : -1;
  // A missing inventory gives -1 and skips the equip.
  if (slot >= 0) {
    motor->InputCancelGrenade();
    motor->Equip(slot);
  }
  SetAllActive(EnableButton, true);
  SetAllActive(DisableButton, false);
}

OUTBREAK_COMPONENT(EquipBar)

}  // namespace outbreak
