#pragma once
#include "enemies/reward_pickup.h"

namespace outbreak {

// A reward pickup that shows the money notice with 5; the cash was paid with the enemy's death.
class RewardsMoney : public RewardPickup {
 public:
  static void Describe(Reflect<RewardsMoney>& r);

 protected:
  void PickedUp() override;
};

}  // namespace outbreak
