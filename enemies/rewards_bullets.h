#pragma once
#include "enemies/reward_pickup.h"

namespace outbreak {

// A reward pickup that shows the bullet notice with 5; the bullets came with the enemy's death.
class RewardsBullets : public RewardPickup {
 public:
  int BulletAmount = 10;  // kept for the scene data; the pickup pays its fixed 5

  static void Describe(Reflect<RewardsBullets>& r);

 protected:
  void PickedUp() override;
};

}  // namespace outbreak
