#pragma once
// The prize wheel of its own panel, with a price display of the player's gold and cash. Its spin
// is the bonus of the bonus timer: one spin each time the timer says a bonus is ready, and the
// spin starts the wait for the next.
#include "retention/daily_spin_main.h"
#include "retention/prize_wheel.h"

namespace outbreak {

class spinwheel : public PrizeWheel {
 public:
  Ref<SceneObject> panalSpin;
  Ref<DailySpinMain> bonus;  // the bonus timer whose bonus a spin is

  void OnEnable() override;
  void OnStart() override;

  void WheelSpin();
  void FreeSpin();
  void setPriceAndGold();

  static void Describe(Reflect<spinwheel>& r);

 protected:
  void AfterClaim() override { setPriceAndGold(); }
  bool CanSpin() const override;
  void AfterSpin() override;
};

}  // namespace outbreak
