#pragma once
#include "enemies/reward_pickup.h"

namespace outbreak {

// A reward pickup that heals the player by 5 and shows the heal effect.
class RewardsHealth : public RewardPickup {
 public:
  static void Describe(Reflect<RewardsHealth>& r);

 protected:
  void PickedUp() override;
};

}  // namespace outbreak
