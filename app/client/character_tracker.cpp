/*
 * Turns the polled state of each character into timed animation cues by comparing it with what the
 * previous look stored in its Tracked record. Track must run for the characters still in the scene
 * before Sweep does, because Sweep drops the records Track has not marked since the last sweep and
 * clears the mark on the rest. Within Track the stored values are overwritten only after they have
 * been compared.
 */
#include "app/client/character_tracker.h"

#include <algorithm>

#include "app/client/mesh_library.h"
#include "platform/kit/animator.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "platform/kit/melee.h"
#include "platform/kit/third_person_input.h"

namespace outbreak {

namespace {
constexpr float kTeleportMetres = 3;  // a move this far in one look is a jump, not a stride
constexpr double kLongAgo = 100;      // seen dead at first sight: it fell long ago
}  // namespace

CharacterTracker::Tracked& CharacterTracker::Track(const SceneObject& character,
                                                   const CharacterMotor& motor, double now) {
  auto [it, fresh] = tracked_.try_emplace(&character);
  Tracked& t = it->second;
  // The key is a bare address, which a new character may reuse after an old one is gone. A Ref
  // that no longer gives this object marks the record as stale, so it starts over with a new
  // serial.
  if (fresh || t.object.get() != &character) {
    t = Tracked{};
    t.object = const_cast<SceneObject*>(&character);
    t.serial = next_++;
  }
  t.seen = true;
  AnimationCues& c = t.cues;
  const Vec3 at = character.transform.position();
  const double elapsed = t.time >= 0 ? now - t.time : 0;
  if (elapsed > 0) {
    // Height is left out, so a fall adds no speed: 0.5 m across the ground in 0.1 s gives 5 m/s.
    const float metres = glm::length(Vec3(at.x - t.position.x, 0, at.z - t.position.z));
    c.speed = metres > kTeleportMetres ? 0 : metres / static_cast<float>(elapsed);
  }
  c.zombie = motor.isEnemy;
  if (!motor.isAlive && (c.alive || t.time < 0)) c.died = t.time < 0 ? now - kLongAgo : now;
  c.alive = motor.isAlive;

  c.held = Held::Nothing;
  c.reloading = false;
  const SceneObject* item = motor.RightHandItem();
  const Gun* gun = item ? item->GetComponent<Gun>() : nullptr;
  const Melee* blade = item && !gun ? item->GetComponent<Melee>() : nullptr;
  if (gun) {
    c.held = Held::Gun;
    c.reloading = gun->IsReloading();
    // Counts are comparable only on the same gun; a swap to one with fewer rounds is no shot.
    if (t.item == gun && gun->LoadedBullets < t.loaded) c.shot = now;
    t.loaded = gun->LoadedBullets;
  } else if (blade) {
    if (blade->Type == WeaponType::Machete) c.held = Held::Blade;
    if (t.item == blade && blade->swings() > t.swings && !motor.isEnemy) c.swing = now;
    t.swings = blade->swings();
  }
  t.item = gun ? static_cast<const void*>(gun) : blade;

  if (const auto* animator = character.GetComponentInChildren<Animator>(true)) {
    if (animator->triggerCount() > t.triggers && t.time >= 0) {
      if (animator->lastTrigger() == "Attack") c.strike = now;
      if (animator->lastTrigger() == "Hit") c.hit = now;
    }
    t.triggers = animator->triggerCount();
  }
  if (t.holdingGrenade && !motor.IsHoldingGrenade() && motor.isAlive) c.thrown = now;
  t.holdingGrenade = motor.IsHoldingGrenade();
  if (const auto* health = motor.health()) {
    // The first look has no earlier health to compare with, and a fatal loss shows as died, not as
    // hit.
    if (health->Health < t.health && motor.isAlive && t.time >= 0) c.hit = now;
    t.health = health->Health;
  }
  const auto* input = character.GetComponent<ThirdPersonInput>();
  c.aiming = input && input->enabled() && input->GetButton("Aim");
  c.crouching = input && input->enabled() && input->GetButton("Crouch");

  const auto seconds = static_cast<float>(std::max(0.0, elapsed));
  t.animation.Update(c, now, seconds, LookVariety(t.serial, 1));
  t.position = at;
  t.time = now;
  return t;
}

void CharacterTracker::Sweep() {
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    if (!it->second.seen || !it->second.object) {
      it = tracked_.erase(it);
    } else {
      it->second.seen = false;
      ++it;
    }
  }
}

}  // namespace outbreak
