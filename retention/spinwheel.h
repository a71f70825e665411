#pragma once
// The prize wheel of its own panel, with a price display of the player's gold and cash.
#include "retention/prize_wheel.h"

namespace outbreak {

class spinwheel : public PrizeWheel {
 public:
  Ref<SceneObject> panalSpin;

  void OnEnable() override;
  void OnStart() override;

  void WheelSpin();
  void FreeSpin();
  void Clam1Fuel() override;
  void setPriceAndGold();

  static void Describe(Reflect<spinwheel>& r);

 protected:
  void AfterClaim() override { setPriceAndGold(); }
};

}  // namespace outbreak
