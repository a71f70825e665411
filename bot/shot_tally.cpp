/*
 * Counts shots by comparing bullet totals between frames, with the hits landed in a frame as a
 * lower bound. OnHit has to run before that frame's Observe, which clears the landed count.
 */
#include "bot/shot_tally.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/kit/actor.h"
#include "platform/kit/gun.h"

namespace outbreak {

bool IsGunshot(HitType type) {
  return type == HitType::Pistol || type == HitType::Rifle || type == HitType::Shotgun ||
         type == HitType::Sniper;
}

void ShotTally::OnHit(const Hit& hit, const SceneObject& player, bool headShotsCount) {
  const Actor* attacker = hit.Attacker.get();
  if (!attacker || &attacker->object() != &player || !IsGunshot(hit.Type) || !hit.Target) return;
  ++landedThisFrame_;
  if (headShotsCount && hit.Target->CompareTag("HeadShot")) ++headShots_;
}

void ShotTally::Observe(const Gun* gun) {
  const int bullets = gun ? gun->LoadedBullets + gun->BulletInventory : 0;
  const int spent = gun && gun == lastGun_ ? std::max(0, lastBullets_ - bullets) : 0;
  // From 30 bullets to 28, spent is 2; if a pickup raises the total instead, spent is 0 and one
  // landed hit still counts 1.
  shots_ += std::max(spent, landedThisFrame_);
  landedThisFrame_ = 0;
  lastGun_ = gun;
  lastBullets_ = bullets;
}

}  // namespace outbreak
