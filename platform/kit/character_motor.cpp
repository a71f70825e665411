#include "platform/kit/character_motor.h"

#include "platform/kit/actor.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/health_component.h"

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
}  // namespace

void CharacterMotor::SetStartRule(MotorRule rule) {
  StartRule() = std::move(rule);
}
void CharacterMotor::SetThrowRule(MotorRule rule) {
  ThrowRule() = std::move(rule);
}

void CharacterMotor::OnStart() {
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
  if (!inv || slot < 0 || static_cast<size_t>(slot) >= inv->Weapons.size()) return false;
  EquippedSlot = slot;
  return true;
}

void CharacterMotor::Unequip() {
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
  holdingGrenade_ = false;
  if (auto& rule = ThrowRule()) rule(*this);
  return true;
}

void CharacterMotor::OnHit(const Hit& hit) {
  if (HealthComponent* h = health()) h->OnTakenHit(hit);
}

void CharacterMotor::Describe(Reflect<CharacterMotor>& r) {
  r.field("isAlive", &CharacterMotor::isAlive);
  r.field("isEnemy", &CharacterMotor::isEnemy);
  r.field("EquippedSlot", &CharacterMotor::EquippedSlot);
  r.field("Stamina", &CharacterMotor::Stamina);
  r.field("MaxStamina", &CharacterMotor::MaxStamina);
  r.field("ArrowContainer", &CharacterMotor::ArrowContainer);
  r.field("PlayerArrow", &CharacterMotor::PlayerArrow);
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
