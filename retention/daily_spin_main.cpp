/*
 * Measures the wait from a stored claim time to the clock's present, both in ticks, instead of
 * adding up frames. Creation loads the claim, start sets the button and dot, and each frame
 * rewrites the label and enables the button when the wait runs out. A click stores the present as
 * the new claim, which opens the next wait.
 */
#include "retention/daily_spin_main.h"

#include <charconv>
#include <string>

#include "platform/engine/log.h"
#include "platform/services/local_clock.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/countdown_label.h"

namespace outbreak {

namespace {

constexpr uint64_t kTicksPerMillisecond = 10000;
// 0001-01-01 to 1970-01-01 in ticks: where the clock's own count starts.
constexpr uint64_t kTicksBefore1970 = 621355968000000000ull;

}  // namespace

uint64_t DailySpinMain::NowTicks() {
  const int64_t ms = LocalClock::Now().time_since_epoch().count();
  const int64_t before1970Ms = static_cast<int64_t>(kTicksBefore1970 / kTicksPerMillisecond);
  // Dates before year 1 cannot come from a clock; they read as its start.
  if (ms < -before1970Ms) return 0;
  // The check above keeps the sum from being negative, which the unsigned cast would turn into a
  // huge time.
  return static_cast<uint64_t>(ms + before1970Ms) * kTicksPerMillisecond;
}

// The claim is read as the timer comes up, so the wheel beside it knows at once whether its spin
// is there to have.
void DailySpinMain::OnCreate() {
  ReadLastClaim();
}

void DailySpinMain::OnStart() {
  ShowReady(SecondsLeft() < 0);
}

bool DailySpinMain::ready() const {
  // Tested before subtracting, as the unsigned difference would wrap round. Unlike SecondsLeft,
  // this query leaves the stored claim untouched.
  const uint64_t now = NowTicks();
  // A claim dated after the clock's present counts as made now.
  if (now < lastBonusGet) return false;
  return msToWait - static_cast<double>(now - lastBonusGet) / kTicksPerMillisecond < 0;
}

void DailySpinMain::OnFrame() {
  const double s = SecondsLeft();
  secondsLeft = static_cast<float>(s);
  if (bonustimer) bonustimer->text = HoursMinutesSecondsLabel(s);
  // Acts only on the change to ready, so the button and dot are not set again every frame.
  if (!ready_ && s < 0) ShowReady(true);
}

void DailySpinMain::BounusClick() {
  StoreLastClaim(NowTicks());
  ShowReady(false);
}

void DailySpinMain::ReadLastClaim() {
  const std::string stored = Prefs::GetString(keys::LastSpinClick);
  // Zero stands for a claim at the start of year 1, so an empty or unreadable record leaves the
  // wait long over.
  lastBonusGet = 0;
  if (stored.empty()) return;
  uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
  // Both tests are needed: "12x" parses as 12 without an error, but stops before the end.
  if (error != std::errc() || end != stored.data() + stored.size()) {
    Log::Write("bonus timer: profile key \"LastSpinClick\" holds \"" + stored +
               "\", not a time; the bonus is ready");
    return;
  }
  lastBonusGet = ticks;
}

void DailySpinMain::StoreLastClaim(uint64_t ticks) {
  lastBonusGet = ticks;
  Prefs::SetString(keys::LastSpinClick, std::to_string(ticks));
}

double DailySpinMain::SecondsLeft() {
  const uint64_t now = NowTicks();
  // A claim dated an hour ahead is rewritten as now, leaving the full 2400 s. This also keeps the
  // subtraction below from wrapping.
  if (now < lastBonusGet) StoreLastClaim(now);
  const double elapsedMs = static_cast<double>(now - lastBonusGet) / kTicksPerMillisecond;
  // Ten minutes after a claim, 2400000 - 600000 ms gives 1800 s; past the wait the result is
  // negative, which callers take as ready.
  return (msToWait - elapsedMs) / 1000.0;
}

void DailySpinMain::ShowReady(bool ready) {
  ready_ = ready;
  if (readyDot) readyDot->SetActive(ready);
  if (bounsBtn) bounsBtn->interactable = ready;
}

void DailySpinMain::Describe(Reflect<DailySpinMain>& r) {
  r.about("The bonus button with its 40-minute timer");
  r.field("bounsBtn", &DailySpinMain::bounsBtn, "the bonus button");
  r.field("readyDot", &DailySpinMain::readyDot, "shown once the bonus is ready");
  r.field("bonustimer", &DailySpinMain::bonustimer, "the time left until the bonus");
  r.field("msToWait", &DailySpinMain::msToWait, "milliseconds between one bonus and the next");
  r.field("secondsLeft", &DailySpinMain::secondsLeft, "seconds left until the bonus");
  r.call("BounusClick", &DailySpinMain::BounusClick);
}

OUTBREAK_COMPONENT(DailySpinMain)

}  // namespace outbreak
