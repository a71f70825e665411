/*
 * Keeps its record in two profile values, the last claimed day and the next place in the round,
 * and works out what the panel shows from them. The timer sequence has to run first, since no
 * claim goes through until it has set the flag. A claim rereads the day, pays the cash, moves both
 * values on and redraws the panel.
 */
#include "retention/daily_reward_calendar.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/log.h"
#include "platform/services/local_clock.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

namespace {

// Rounds down, not toward zero, so an hour before the epoch is day -1 and does not share day 0
// with the hours after it.
int64_t LocalDay() {
  const auto sinceEpoch = LocalClock::Now().time_since_epoch();
  return std::chrono::floor<std::chrono::days>(sinceEpoch).count();
}

// The last claimed day, or one before any day when nothing was ever claimed.
int64_t LastClaimedDay() {
  // Stored one higher so that zero can mean never: 20001 reads back as day 20000.
  const int stored = Prefs::GetInt(DailyRewardCalendar::kLastDayKey);
  return stored > 0 ? static_cast<int64_t>(stored) - 1 : std::numeric_limits<int64_t>::min();
}

}  // namespace

Sequence DailyRewardCalendar::InitializeTimer(Ref<DailyRewardCalendar> calendar) {
  co_await NextFrame();
  // The calendar may have gone during the frame waited.
  if (!calendar) co_return;
  calendar->initialized_ = true;
  calendar->Refresh();
  Log::Write("calendar: initialised, day " + std::to_string(calendar->RoundDay() + 1) +
             (calendar->claimable() ? " to claim" : " claimed"));
}

bool DailyRewardCalendar::claimable() const {
  return initialized_ && !rewards.empty() && today_ > LastClaimedDay();
}

// A missed day starts the round over; so does the end of the round.
int DailyRewardCalendar::RoundDay() const {
  // With the last claim on day 100 and place 3 stored, days 100 and 101 give 3, while day 102
  // gives 0. The range check below also covers a stored place beyond a shortened reward list.
  const int64_t last = LastClaimedDay();
  const bool consecutive = last != std::numeric_limits<int64_t>::min() && today_ <= last + 1;
  const int day = consecutive ? Prefs::GetInt(kRoundDayKey) : 0;
  return rewards.empty() || day < 0 || day >= static_cast<int>(rewards.size()) ? 0 : day;
}

void DailyRewardCalendar::Refresh() {
  today_ = LocalDay();
  const int day = RoundDay();
  if (dayText) dayText->text = "Day " + std::to_string(day + 1);
  if (rewardText) rewardText->text = rewards.empty() ? "" : std::to_string(rewards[day]);
  if (claimButton) claimButton->interactable = claimable();
}

void DailyRewardCalendar::Claim() {
  if (!initialized_) return;
  // Read again because the panel may have stayed open past midnight since the last refresh.
  today_ = LocalDay();
  if (!claimable()) return;
  // Must be taken before the record changes: with today stored as claimed, a missed day would look
  // consecutive and the round would not start over.
  const int day = RoundDay();
  Prefs::AddInt(keys::Cash, rewards[day]);
  // Days beyond the int range cannot come from a real clock; they simply stop being claimable.
  Prefs::SetInt(kLastDayKey, static_cast<int>(std::min<int64_t>(
                                 today_ + 1, std::numeric_limits<int32_t>::max())));
  // With seven rewards, claiming place 6 wraps to 0.
  Prefs::SetInt(kRoundDayKey, (day + 1) % static_cast<int>(rewards.size()));
  Log::Write("calendar: claimed day " + std::to_string(day + 1) + ", " +
             std::to_string(rewards[day]) + " cash");
  Refresh();
}

void DailyRewardCalendar::Describe(Reflect<DailyRewardCalendar>& r) {
  r.about("The daily-reward calendar: one cash reward a calendar day of the local clock, claimed "
          "on its panel, the rewards climbing day by day while the player comes back on "
          "consecutive days and starting over after a missed day");
  r.field("rewards", &DailyRewardCalendar::rewards, "cash, by day of the round");
  r.field("dayText", &DailyRewardCalendar::dayText, "\"Day 3\"");
  r.field("rewardText", &DailyRewardCalendar::rewardText, "the cash of the day to claim");
  r.field("claimButton", &DailyRewardCalendar::claimButton, "claims the day's reward");
  r.call("Claim", &DailyRewardCalendar::Claim);
}

OUTBREAK_COMPONENT(DailyRewardCalendar)

}  // namespace outbreak
