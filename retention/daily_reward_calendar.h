#pragma once
// The daily-reward calendar: one cash reward a calendar day of the local clock, claimed on its
// panel, the rewards climbing day by day while the player comes back on consecutive days and
// starting over after a missed day. It keeps its own record in the profile. Nothing is claimable
// until its timer has been initialised, which the internet check starts once the device is
// online.
//
// A clock set back (the player changed the date) never reopens a day already claimed: a day is
// claimable only when it comes after the last claimed one.
#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace outbreak {

class DailyRewardCalendar : public Component {
 public:
  std::vector<int> rewards = {100, 150, 200, 250, 300, 400, 500};  // cash, by day of the round
  Ref<Text> dayText;                                               // "Day 3"
  Ref<Text> rewardText;                                            // the cash of the day to claim
  Ref<Button> claimButton;

  static constexpr const char* kLastDayKey = "CalendarLastClaimDay";  // local day + 1, 0 = never
  static constexpr const char* kRoundDayKey = "CalendarRoundDay";     // next day of the round

  // The calendar's timer initialisation, run as a timed sequence by whoever starts it: it waits
  // one frame for the clock, then reads it and opens today's claim.
  static Sequence InitializeTimer(Ref<DailyRewardCalendar> calendar);

  void Claim();
  bool initialized() const { return initialized_; }
  bool claimable() const;

  static void Describe(Reflect<DailyRewardCalendar>& r);

 private:
  void Refresh();
  int RoundDay() const;

  bool initialized_ = false;
  int64_t today_ = 0;
};

}  // namespace outbreak
