#pragma once
#include <algorithm>

namespace outbreak {

// Paces a weapon at a number of uses per second of game time: the first use comes as soon as the
// trigger is held, later ones one interval apart whatever the frame time, and a trigger let go
// never banks uses for later.
class Cadence {
 public:
  // Beyond any weapon; it keeps scene data with an absurd rate from using it without end.
  static constexpr float kMaxRate = 100;

  // Starts a frame of `seconds` in which the trigger is held or not.
  void Advance(float seconds, bool held) {
    wait_ -= seconds;
    if (!held) wait_ = std::max(wait_, 0.0f);
  }
  // True, with the next use one interval away, when a use is due now. A rate that is not above 0
  // never uses.
  bool Take(float rate) {
    if (!(rate > 0) || wait_ > 0) return false;
    wait_ += 1 / std::min(rate, kMaxRate);
    return true;
  }

 private:
  float wait_ = 0;  // seconds until the next use may come
};

}  // namespace outbreak
