#pragma once
// The player's shots and head-shots in one level. A shot is a bullet gone from the gun in hands,
// magazine and spare bullets together, so that a reload moves bullets without firing any; a
// head-shot is a shot of the player's that struck a head zone on a level where head-shots count.
// Blows of the blade and blasts are neither.
#include "platform/kit/hit.h"

namespace outbreak {

class Gun;
class SceneObject;

class ShotTally {
 public:
  // Every hit the kit delivers; only the player's own gunshots count.
  void OnHit(const Hit& hit, const SceneObject& player, bool headShotsCount);
  // After each frame, with the gun in the player's hands (none for the blade).
  void Observe(const Gun* gun);

  int shots() const { return shots_; }
  int headShots() const { return headShots_; }

 private:
  int shots_ = 0;
  int headShots_ = 0;
  // Gunshots of this frame that struck something: each one was fired, even when a pickup in the
  // same frame hides it from the bullet count.
  int landedThisFrame_ = 0;
  const Gun* lastGun_ = nullptr;
  int lastBullets_ = 0;
};

// Whether a hit comes from a gun's shot rather than a blow or a blast.
bool IsGunshot(HitType type);

}  // namespace outbreak
