#pragma once
// The simpler copy of the prize wheel: no panel of its own, no price display and no bonus timer.
// Its cash claim pays the 750 cash as the other wheel's does: a prize that could be won but
// never paid would also hold the wheel, which spins again only once the prize is claimed.
#include "retention/prize_wheel.h"

namespace outbreak {

class DailySpin : public PrizeWheel {
 public:
  static void Describe(Reflect<DailySpin>& r) {
    r.about("The simpler copy of the prize wheel: no panel of its own, no price display and no "
            "bonus timer");
    DescribeWheel(r);
  }
};

}  // namespace outbreak
