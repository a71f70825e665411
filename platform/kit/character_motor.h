#pragma once
#include <functional>

#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"
#include "platform/kit/hit.h"

namespace outbreak {

class Actor;
class CharacterInventory;
class HealthComponent;

// The state of one character's body: alive or not, which weapon slot is in its hands, whether
// it holds a grenade. The health component, inventory and actor on the same object are its
// partners: death and resurrection are told to the health component and the actor.
class CharacterMotor : public Component {
 public:
  bool isAlive = true;
  bool isEnemy = false;
  int EquippedSlot = 0;  // a slot of the inventory; 0 is empty hands
  float Stamina = 100;
  float MaxStamina = 100;
  Ref<SceneObject> ArrowContainer;  // shown over the character while it is the one controlled
  Ref<SceneObject> PlayerArrow;     // the arrow pointing this character to its goal

  // A living character dies; a dead one stays as it is.
  void Die();
  // A dead character comes back; a living one stays as it is.
  void Resurrect();
  // The controls' way to ask for a resurrection.
  void InputResurrect();

  // Puts a slot in the character's hands. False, and nothing changes, for a slot the inventory
  // does not have; slot 0 always works.
  bool Equip(int slot);
  void Unequip();
  SceneObject* RightHandItem() const;

  // Takes a grenade out, ready to throw; false when one is already in hand.
  bool InputTakeGrenade();
  void InputCancelGrenade();
  // Lets go of the grenade in hand: the throw rule launches it. False with no grenade in hand.
  bool InputThrowGrenade();
  bool IsHoldingGrenade() const { return holdingGrenade_; }

  // The message "OnHit": the character's health takes the hit.
  void OnHit(const Hit& hit);

  CharacterInventory* inventory() const;
  HealthComponent* health() const;
  Actor* actor() const;

  void OnStart() override;

  // Installed once for the program, not per launch: the game's set-up of a character when it
  // starts, and whatever turns a released grenade into a thrown one.
  static void SetStartRule(std::function<void(CharacterMotor&)> rule);
  static void SetThrowRule(std::function<void(CharacterMotor&)> rule);

  static void Describe(Reflect<CharacterMotor>& r);

 private:
  bool holdingGrenade_ = false;
};

}  // namespace outbreak
