/*
 * Writes the held gun's rounds to a label each frame, following the chain from the tagged player
 * through its motor and inventory to the equipped slot. Nothing is remembered between frames, so a
 * switch of gun or character shows in the next one.
 */
#include "levelplay/ammo_counter.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"

namespace outbreak {

void AmmoCounter::OnFrame() {
  Text* text = roundsText.get();
  if (!text) return;
  const SceneObject* player = engine().FindWithTag("Player");
  const CharacterMotor* motor = player ? player->GetComponent<CharacterMotor>() : nullptr;
  const CharacterInventory* inventory = motor ? motor->inventory() : nullptr;
  const Gun* gun = inventory ? inventory->GunInSlot(motor->EquippedSlot) : nullptr;
  // A break anywhere in the chain counts as no gun. Set before the return below, so the label
  // hides and comes back by itself.
  text->object().SetActive(gun != nullptr);
  if (!gun) return;
  text->text = gun->IsReloading() ? "Reloading"
                                  : std::to_string(gun->LoadedBullets) + " / " + std::to_string(gun->BulletInventory);
}

void AmmoCounter::Describe(Reflect<AmmoCounter>& r) {
  r.field("roundsText", &AmmoCounter::roundsText);
}

OUTBREAK_COMPONENT(AmmoCounter)

}  // namespace outbreak
