#pragma once
#include <functional>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/reflect.h"
#include "platform/engine/scene_object.h"
#include "platform/kit/character_body.h"
#include "platform/kit/character_spacing.h"
#include "platform/kit/hit.h"

namespace outbreak {

class Actor;
class CharacterInventory;
class HealthComponent;
class ThirdPersonInput;

// One character's body: alive or not, which weapon slot is in its hands, whether it holds a
// grenade. The health component, inventory and actor on the same object are its partners: death
// and resurrection are told to the health component and the actor.
//
// A character with an enabled ThirdPersonInput on its object is driven by it while alive, every
// frame:
// - the stick walks it the way the camera looks (ThirdPersonInput::MoveDirection), at WalkSpeed
//   times the stick's push, and runs it at RunSpeed when the stick is pushed nearly all the way;
//   it slides along walls and round other characters, climbs steps and falls where there is no
//   floor (character_body.h);
// - "Jump" pressed on the floor sends it up at JumpSpeed, to come down under gravity; while
//   "Crouch" is held it creeps at CrouchSpeed times the stick's push and never runs;
// - it aims along the camera's angle and pitch; the gun in hand fires along the aim while "Fire"
//   is held, or by itself while AutoShoot is on and the aim rests on a foe, and "Reload" reloads
//   it; the melee weapon in hand strikes while "Fire" is held;
// - it turns to face the aim while attacking or aiming ("Aim" held or AlwaysAim), else the way it
//   walks, at TurnSpeed.
// Characters without one (enemies) are moved by whatever owns them, their navigation agent.
class CharacterMotor : public Component {
 public:
  CharacterMotor() { buffer_.reserve(kProbeRoom); }
  bool isAlive = true;
  bool isEnemy = false;
  int EquippedSlot = 0;  // a slot of the inventory; 0 is empty hands
  float Stamina = 100;
  float MaxStamina = 100;
  Ref<SceneObject> ArrowContainer;  // shown over the character while it is the one controlled
  Ref<SceneObject> PlayerArrow;     // the arrow pointing this character to its goal
  float WalkSpeed = 2.5f;           // metres per second at a full walk; a lighter push is slower
  float RunSpeed = 5;
  float CrouchSpeed = 1.2f;          // metres per second at a full creep
  float JumpSpeed = 4.5f;            // metres per second upwards as the feet leave the floor
  float TurnSpeed = 540;             // degrees per second
  Ref<SceneObject> GrenadeTemplate;  // what the kit's throw copies
  float ThrowSpeed = 12;             // metres per second the grenade leaves the hand at

  // A living character dies; a dead one stays as it is.
  void Die();
  // A dead character comes back; a living one stays as it is.
  void Resurrect();
  // The controls' way to ask for a resurrection.
  void InputResurrect();

  // Puts a slot in the character's hands and shows what it holds there: an item in the hands is
  // never invisible. False, and nothing changes, for a slot the inventory does not have; slot 0
  // always works.
  bool Equip(int slot);
  void Unequip();
  SceneObject* RightHandItem() const;

  // Takes a grenade out, ready to throw; false when one is already in hand.
  bool InputTakeGrenade();
  void InputCancelGrenade();
  // Lets go of the grenade in hand: the throw rule launches it, or without one the kit's throw.
  // False with no grenade in hand.
  bool InputThrowGrenade();
  // The kit's throw: a copy of GrenadeTemplate leaves the hand at ThrowSpeed along the aim,
  // raised a little, as a physics body. Returns the copy; nullptr without a template.
  SceneObject* ThrowGrenade();
  bool IsHoldingGrenade() const { return holdingGrenade_; }
  // Where a throw now would leave the hand, and the way it would fly off.
  struct ThrowLine {
    Vec3 from;
    Vec3 direction;
  };
  ThrowLine NextThrow() const;

  // The message "OnHit": the character's health takes the hit.
  void OnHit(const Hit& hit);

  CharacterInventory* inventory() const;
  HealthComponent* health() const;
  Actor* actor() const;

  void OnStart() override;
  void OnFrame() override;

  // Installed once for the program, not per launch: the game's set-up of a character when it
  // starts, and whatever turns a released grenade into a thrown one.
  static void SetStartRule(std::function<void(CharacterMotor&)> rule);
  static void SetThrowRule(std::function<void(CharacterMotor&)> rule);

  // Pushed this far or more, the stick runs.
  static constexpr float kRunDeflection = 0.9f;

  static void Describe(Reflect<CharacterMotor>& r);

 private:
  void Walk(const ThirdPersonInput& input, float seconds, bool attacking);
  // Keeps the feet on the floor, or lets them fall.
  void Settle(Vec3& feet, const BodyShape& shape, float seconds);
  ThirdPersonInput* Controls() const;

  bool holdingGrenade_ = false;
  bool grounded_ = true;
  float fallSpeed_ = 0;
  // What the body's probes find, with room made when the motor is made (a zombie's with its
  // pool at load), so that walking allocates nothing.
  static constexpr size_t kProbeRoom = 32;
  std::vector<Collider*> buffer_;
  BodiesAround others_;
};

}  // namespace outbreak
