#pragma once
// The simpler copy of the prize wheel: no panel of its own and no price display. Its cash claim
// pays nothing (only the wheel with the price display pays the 750 cash).
#include "retention/prize_wheel.h"

namespace outbreak {

class DailySpin : public PrizeWheel {
 public:
  void Clam1Fuel() override {}

  static void Describe(Reflect<DailySpin>& r) {
    r.about("The simpler copy of the prize wheel: no panel of its own and no price display");
    DescribeWheel(r);
  }
};

}  // namespace outbreak
