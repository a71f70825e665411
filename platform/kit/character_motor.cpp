/*
 * Drives a character from its controls each frame and keeps its life, equipped slot, grenade and
 * fall state. OnFrame works out the aim and the trigger, Walk then moves and turns the body, and
 * the gun or melee weapon operates last, from the new place. Walk slides the feet across the
 * ground and hands them to Settle, which decides their height; grounded_ and fallSpeed_ carry a
 * jump or fall from one frame to the next. The grenade calls share holdingGrenade_, which also
 * keeps fire and reload from the weapons.
 */
#include "platform/kit/character_motor.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/kit/actor.h"
#include "platform/kit/character_body.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "platform/kit/melee.h"
#include "platform/kit/third_person_input.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace outbreak {

namespace {
using MotorRule = std::function<void(CharacterMotor&)>;
MotorRule& StartRule() {
  static MotorRule rule;
  return rule;
}
MotorRule& ThrowRule() {
  static MotorRule rule;
  return rule;
}

constexpr float kGravity = 9.81f;
constexpr float kFastestFall = 50;  // metres per second: air stops a falling body speeding up
// A grenade leaves the hand this high above the feet and this far in front, raised this much
// above the aim.
constexpr float kThrowHeight = 1.5f;
constexpr float kThrowReach = 0.7f;
constexpr float kThrowPitch = 20;
constexpr float kSteepestThrow = 85;  // looking up high, a throw still goes forwards
}  // namespace

void CharacterMotor::SetStartRule(MotorRule rule) {
  StartRule() = std::move(rule);
}
void CharacterMotor::SetThrowRule(MotorRule rule) {
  ThrowRule() = std::move(rule);
}

void CharacterMotor::OnStart() {
  // The rule is read at this moment, so one installed later does not reach a character that has
  // already started.
  if (auto& rule = StartRule()) rule(*this);
}

CharacterInventory* CharacterMotor::inventory() const {
  return object().GetComponent<CharacterInventory>();
}
HealthComponent* CharacterMotor::health() const {
  return object().GetComponent<HealthComponent>();
}
Actor* CharacterMotor::actor() const {
  return object().GetComponent<Actor>();
}

void CharacterMotor::Die() {
  if (!isAlive) return;
  // Set before the partners are told, so that a call to Die from within OnDead returns at once and
  // one death is reported once.
  isAlive = false;
  if (Actor* a = actor()) a->IsAlive = false;
  if (HealthComponent* h = health()) h->OnDead();
}

void CharacterMotor::Resurrect() {
  if (isAlive) return;
  isAlive = true;
  if (Actor* a = actor()) a->IsAlive = true;
  if (HealthComponent* h = health()) h->OnResurrect();
}

void CharacterMotor::InputResurrect() {
  Resurrect();
}

bool CharacterMotor::Equip(int slot) {
  if (slot == 0) {
    Unequip();
    return true;
  }
  CharacterInventory* inv = inventory();
  // Refused before EquippedSlot is touched: with three slots, 1 and 2 pass, 3 and -1 do not.
  if (!inv || slot < 0 || static_cast<size_t>(slot) >= inv->Weapons.size()) return false;
  EquippedSlot = slot;
  for (const Ref<SceneObject>* hand : {&inv->Weapons[slot].RightItem, &inv->Weapons[slot].LeftItem})
    if (SceneObject* item = hand->get()) item->SetActive(true);
  return true;
}

void CharacterMotor::Unequip() {
  // Only the slot number changes; the active state of the items is left alone.
  EquippedSlot = 0;
}

SceneObject* CharacterMotor::RightHandItem() const {
  CharacterInventory* inv = inventory();
  return inv ? inv->RightItem(EquippedSlot) : nullptr;
}

bool CharacterMotor::InputTakeGrenade() {
  if (holdingGrenade_) return false;
  holdingGrenade_ = true;
  return true;
}

void CharacterMotor::InputCancelGrenade() {
  holdingGrenade_ = false;
}

bool CharacterMotor::InputThrowGrenade() {
  if (!holdingGrenade_) return false;
  // Cleared before the rule runs, so the rule already sees empty hands and a nested call returns
  // false. The rule may still call ThrowGrenade, which does not look at this flag.
  holdingGrenade_ = false;
  if (auto& rule = ThrowRule())
    rule(*this);
  else
    ThrowGrenade();
  return true;
}

CharacterMotor::ThrowLine CharacterMotor::NextThrow() const {
  const ThirdPersonInput* input = Controls();
  const float yaw = input ? input->CameraAngle : YawOf(transform().forward());
  // A camera pitch of 10 throws at 30 degrees; 80 would give 100, past the vertical and so
  // backwards, and is cut to 85.
  const float pitch = std::min(kThrowPitch + (input ? input->CameraPitch : 0), kSteepestThrow);
  // The reach is taken along the level direction, so looking up or down does not move the point of
  // release.
  const Vec3 from = transform().position() + Vec3(0, kThrowHeight, 0) + DirectionOf(yaw, 0) * kThrowReach;
  return {from, DirectionOf(yaw, pitch)};
}

SceneObject* CharacterMotor::ThrowGrenade() {
  SceneObject* grenade = GrenadeTemplate.get();
  if (!grenade) return nullptr;
  const ThrowLine line = NextThrow();
  SceneObject& thrown =
      engine().Copy(*grenade, line.from, YawRotation(YawOf(Vec3(line.direction.x, 0, line.direction.z))));
  if (auto* body = thrown.GetComponent<Rigidbody>())
    body->SetVelocity(line.direction * ThrowSpeed);
  else
    Log::Write("CharacterMotor on " + object().Path() + ": the grenade " + grenade->name +
               " has no Rigidbody to fly with; it stays where it left the hand");
  return &thrown;
}

ThirdPersonInput* CharacterMotor::Controls() const {
  auto* input = object().GetComponent<ThirdPersonInput>();
  // Disabled controls count as none: OnFrame then does nothing, and a throw follows the body's
  // facing instead of the camera.
  return input && input->isActiveAndEnabled() ? input : nullptr;
}

void CharacterMotor::OnFrame() {
  const ThirdPersonInput* input = Controls();
  if (!isAlive || !input) return;
  const float seconds = engine().time().delta;
  CharacterInventory* inv = inventory();
  Gun* gun = inv ? inv->GunInSlot(EquippedSlot) : nullptr;
  SceneObject* item = RightHandItem();
  // A gun in either hand wins over a melee weapon, which is looked for in the right hand only.
  Melee* melee = gun || !item ? nullptr : item->GetComponent<Melee>();
  const bool handsFree = !holdingGrenade_;
  const bool fire = handsFree && input->GetButton("Fire");
  const Vec3 aim = DirectionOf(input->CameraAngle, input->CameraPitch);
  // AimsAtFoe is asked only when "Fire" has not already settled the matter and AutoShoot is on.
  const bool trigger = gun && (fire || (handsFree && input->AutoShoot && gun->AimsAtFoe(aim)));
  Walk(*input, seconds, trigger || (melee && fire));
  // Called with the trigger up as well, so that the gun is given the passing time every frame the
  // character is driven.
  if (gun) gun->Operate(seconds, trigger, handsFree && input->GetButtonDown("Reload"), aim);
  if (melee) melee->Operate(seconds, fire);
}

void CharacterMotor::Walk(const ThirdPersonInput& input, float seconds, bool attacking) {
  const Vec3 stick = input.MoveDirection();
  // Capped so that a stick reading of (1, 1), about 1.41 long, walks no faster than a straight
  // push.
  const float push = std::min(1.0f, glm::length(stick));
  const BodyShape shape = ShapeOf(object());
  const Vec3 start = transform().position();
  Vec3 feet = start;
  if (push > 0) {
    // With the default speeds a push of 0.5 walks at 1.25 and creeps at 0.6 metres per second;
    // from 0.9 up it runs at the full 5, not scaled by the push.
    const float speed = input.GetButton("Crouch") ? CrouchSpeed * push
                        : push >= kRunDeflection ? RunSpeed
                                                 : WalkSpeed * push;
    const float length = speed * seconds;
    // Gathered afresh for each move, because the others move too, and with the same length as the
    // slide, since bodies beyond that reach are left out.
    others_.Gather(object(), shape, feet, length);
    feet = SlideAcross(shape, feet, glm::normalize(stick) * length, buffer_,
                       others_.empty() ? nullptr : &others_);
  }
  // With no physics world there is no floor to stand on either: the character keeps its height.
  if (PhysicsWorld::Of(engine())) {
    // A jump leaves from the floor only: no second push in the air.
    if (grounded_ && input.GetButtonDown("Jump")) {
      grounded_ = false;
      // fallSpeed_ counts downwards, so a jump starts negative and gravity brings it up through
      // zero into a fall.
      fallSpeed_ = -JumpSpeed;
    }
    // Runs after the slide, so that the floor is looked for under the place the feet have reached.
    Settle(feet, shape, seconds);
  }
  // Standing still it is left alone: going to the world and back every frame would creep.
  if (feet != start) transform().SetPosition(feet);
  // At 540 degrees per second, a frame of 1/60 second turns the body by at most 9 degrees.
  const float turn = TurnSpeed * seconds;
  if (attacking || input.AlwaysAim || input.GetButton("Aim"))
    TurnToward(transform(), input.CameraAngle, turn);
  else if (push > 0)
    TurnToward(transform(), YawOf(stick), turn);
}

void CharacterMotor::Settle(Vec3& feet, const BodyShape& shape, float seconds) {
  const float stepHeight = shape.stepHeight;
  const float fall = std::min(kFastestFall, fallSpeed_ + kGravity * seconds);
  if (fall < 0) {  // still rising from a jump: no floor to land on on the way up
    // A ceiling over the head ends the rise there, and the body comes down again.
    const float rise = -fall * seconds;
    // Under a ceiling the speed becomes 0 and the feet stay put this frame; the next frame's
    // gravity makes the fall positive and the body drops.
    fallSpeed_ = CeilingOver(shape, feet, rise) ? 0 : fall;
    if (fallSpeed_ < 0) feet.y += rise;
    return;
  }
  // Standing, it follows the floor down a step; in the air it looks as far as it falls.
  const float reach = grounded_ ? stepHeight : fall * seconds;
  if (auto floor = FloorUnder(feet, stepHeight, reach)) {
    // The search starts a step height above the feet, so this can lift them onto a kerb as well as
    // lower them.
    feet.y = *floor;
    grounded_ = true;
    fallSpeed_ = 0;
    return;
  }
  feet.y -= fall * seconds;
  grounded_ = false;
  fallSpeed_ = fall;
}

void CharacterMotor::OnHit(const Hit& hit) {
  // isAlive is not tested here, so a hit on a dead character is passed on too; with no health
  // component it has no effect.
  if (HealthComponent* h = health()) h->OnTakenHit(hit);
}

void CharacterMotor::Describe(Reflect<CharacterMotor>& r) {
  r.about("One character's body: alive or not, which weapon slot is in its hands, whether it "
          "holds a grenade");
  r.field("isAlive", &CharacterMotor::isAlive, "whether the character lives");
  r.field("isEnemy", &CharacterMotor::isEnemy, "whether the character fights the player");
  r.field("EquippedSlot", &CharacterMotor::EquippedSlot,
          "a slot of the inventory; 0 is empty hands");
  r.field("Stamina", &CharacterMotor::Stamina, "what is left for running");
  r.field("MaxStamina", &CharacterMotor::MaxStamina, "the stamina when fully rested");
  r.field("ArrowContainer", &CharacterMotor::ArrowContainer,
          "shown over the character while it is the one controlled");
  r.field("PlayerArrow", &CharacterMotor::PlayerArrow,
          "the arrow pointing this character to its goal");
  r.field("WalkSpeed", &CharacterMotor::WalkSpeed,
          "metres per second at a full walk; a lighter push is slower");
  r.field("RunSpeed", &CharacterMotor::RunSpeed, "metres per second when running");
  r.field("CrouchSpeed", &CharacterMotor::CrouchSpeed, "metres per second at a full creep");
  r.field("JumpSpeed", &CharacterMotor::JumpSpeed,
          "metres per second upwards as the feet leave the floor");
  r.field("TurnSpeed", &CharacterMotor::TurnSpeed, "degrees per second");
  r.field("GrenadeTemplate", &CharacterMotor::GrenadeTemplate, "what the kit's throw copies");
  r.field("ThrowSpeed", &CharacterMotor::ThrowSpeed,
          "metres per second the grenade leaves the hand at");
  r.call("Die", &CharacterMotor::Die);
  r.call("Resurrect", &CharacterMotor::Resurrect);
  r.call("InputResurrect", &CharacterMotor::InputResurrect);
  r.call("Equip", &CharacterMotor::Equip);
  r.call("Unequip", &CharacterMotor::Unequip);
  r.call("InputTakeGrenade", &CharacterMotor::InputTakeGrenade);
  r.call("InputCancelGrenade", &CharacterMotor::InputCancelGrenade);
  r.call("InputThrowGrenade", &CharacterMotor::InputThrowGrenade);
  r.call("OnHit", &CharacterMotor::OnHit);
}

OUTBREAK_COMPONENT(CharacterMotor)

}  // namespace outbreak
