#include "platform/kit/health_component.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/kit/actor.h"
#include "platform/kit/character_motor.h"

namespace outbreak {

namespace {
// Copies, so that a listener may add or drop listeners while it is told.
template <class... Args>
void Tell(const std::vector<std::function<void(Args...)>>& listeners, Args... args) {
  auto now = listeners;
  for (auto& listener : now) listener(args...);
}

// Amounts that are not a number or below zero are ignored: health must never turn into NaN, and
// damage must not heal nor healing hurt.
bool IsAmount(float amount) {
  return amount >= 0 && std::isfinite(amount);
}
}  // namespace

CharacterMotor* HealthComponent::motor() const {
  return object().GetComponent<CharacterMotor>();
}

float HealthComponent::Clamped(float health) const {
  // A maximum below 0 in scene data would make the range empty.
  return std::clamp(health, 0.0f, std::max(0.0f, MaxHealth));
}

void HealthComponent::OnCreate() {
  lastAnnounced_ = Health;
}

void HealthComponent::OnAfterFrame() {
  if (dead_) return;
  Health = Clamped(Health + Regeneration * engine().time().delta);
  Announce();
}

void HealthComponent::Announce() {
  if (Health == lastAnnounced_) return;
  float old = lastAnnounced_;
  lastAnnounced_ = Health;
  if (Changed.empty()) return;
  Tell(Changed, Health);
  if (Health > old && !Healed.empty()) Tell(Healed, Health);
  if (Health < old && !Hurt.empty()) Tell(Hurt, Health);
}

void HealthComponent::Deal(float amount) {
  const float damage = DamageMultiplier * amount;
  if (!IsAmount(amount) || !IsAmount(damage) || Health <= 0 || !IsTakingDamage) return;
  Health = Clamped(Health - damage);
  Announce();
  if (Health <= 0)
    if (CharacterMotor* m = motor()) m->Die();
}

void HealthComponent::Heal(float amount) {
  if (!IsAmount(amount)) return;
  Health = Clamped(Health + amount);
  if (Health > 0)
    if (CharacterMotor* m = motor(); m && !m->isAlive) m->Resurrect();
  if (!dead_) Announce();
}

void HealthComponent::OnTakenHit(const Hit& hit) {
  Deal(hit.Damage);
}

void HealthComponent::OnDead() {
  bool wasDead = dead_;
  dead_ = true;
  Health = 0;
  if (!wasDead) Tell(Died);
}

void HealthComponent::OnResurrect() {
  dead_ = false;
  // Alive at 0 health could never be hurt again: damage passes over a character at 0.
  if (Health <= 0) Health = 0.001f;
}

void HealthComponent::RespawnPlayer() {
  dead_ = false;
  if (CharacterMotor* m = motor()) {
    m->isAlive = true;
    // Otherwise the others would go on taking the character for dead.
    if (Actor* a = m->actor()) a->IsAlive = true;
  }
  Health = MaxHealth;
}

void HealthComponent::healthparticleFunction() {
  // A sequence cannot run on an inactive character; the effect would never be hidden again.
  if (!healthparticle || !object().activeInHierarchy()) return;
  StartSequence(ShowHealthParticle());
}

Sequence HealthComponent::ShowHealthParticle() {
  healthparticle->SetActive(true);
  particleShowing_ = true;
  co_await Wait(3.0f);
  if (healthparticle) healthparticle->SetActive(false);
  particleShowing_ = false;
}

void HealthComponent::HideCutShortParticle() {
  if (!particleShowing_) return;
  particleShowing_ = false;
  if (healthparticle) healthparticle->SetActive(false);
}

// Deactivating the character or removing this component stops the effect's sequence before
// its hide; the effect must not stay on for good.
void HealthComponent::OnDisable() {
  if (!object().activeInHierarchy()) HideCutShortParticle();
}
void HealthComponent::OnRemove() {
  HideCutShortParticle();
}

void HealthComponent::Describe(Reflect<HealthComponent>& r) {
  r.about("A character's health: takes damage and heals, regenerates, clamps itself to its "
          "maximum on its next step, tells the character's motor when health runs out, and "
          "announces changes");
  r.field("Health", &HealthComponent::Health, "what is left");
  r.field("MaxHealth", &HealthComponent::MaxHealth, "the health when whole");
  r.field("Regeneration", &HealthComponent::Regeneration,
          "health regained per second of game time");
  r.field("DamageMultiplier", &HealthComponent::DamageMultiplier,
          "factor applied to every hit's damage");
  r.field("IsTakingDamage", &HealthComponent::IsTakingDamage, "whether hits hurt at all");
  r.field("IsRegisteringHits", &HealthComponent::IsRegisteringHits,
          "false: shots pass through this character unregistered");
  r.field("healthparticle", &HealthComponent::healthparticle, "the heal effect");
  r.call("Deal", &HealthComponent::Deal);
  r.call("Heal", &HealthComponent::Heal);
  r.call("RespawnPlayer", &HealthComponent::RespawnPlayer);
  r.call("healthparticleFunction", &HealthComponent::healthparticleFunction);
}

OUTBREAK_COMPONENT(HealthComponent)

}  // namespace outbreak
