/*
 * Answers what the local time is from one of two states: a standing time put there by a script or
 * a replay, or the system clock plus an accumulated offset. Set and Hold fill the standing time,
 * Advance moves whichever state is in force, and Now reads it. Format and Parse turn times to and
 * from text without touching that state. The state is plain globals without a lock, and
 * ResetClassState, registered with the type registry, puts the clock back to real time.
 */
#include "platform/services/local_clock.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "platform/engine/log.h"
#include "platform/engine/reflect.h"

namespace outbreak {

namespace {

std::optional<WallTime> g_standing;        // set by a script: the clock stands here
std::chrono::milliseconds g_offset{0};     // advances of the running clock

[[maybe_unused]] const bool registered =
    (TypeRegistry::AddLaunchReset(&LocalClock::ResetClassState), true);

// Adding the zone's offset to the UTC instant gives local time counted as if it had no zone: 10:00
// UTC with a tm_gmtoff of 3600 becomes 11:00. The offset is looked up for this very instant, so
// daylight saving is included.
WallTime RealLocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::time_point_cast<std::chrono::milliseconds>(now) +
         std::chrono::seconds(local.tm_gmtoff);
}

// Takes exactly `count` decimal digits, so signs and blanks fail; *out is written only on success.
bool Digits(std::string_view text, size_t at, size_t count, int* out) {
  if (at + count > text.size()) return false;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  *out = value;
  return true;
}

}  // namespace

WallTime LocalClock::Now() {
  if (g_standing) return *g_standing;
  return RealLocalNow() + g_offset;
}

void LocalClock::Set(WallTime time) {
  g_standing = time;
  Log::Write("clock: set " + Format(time));
}

void LocalClock::Hold(WallTime time) { g_standing = time; }

void LocalClock::Advance(std::chrono::milliseconds by) {
  if (g_standing)
    *g_standing += by;
  else
    g_offset += by;
  char seconds[48];
  std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(by.count()) / 1000.0);
  Log::Write("clock: advance " + std::string(seconds) + " s");
}

void LocalClock::ResetClassState() {
  g_standing.reset();
  g_offset = std::chrono::milliseconds(0);
}

std::string LocalClock::Format(WallTime time) {
  // floor, not a truncating cast, keeps times before 1970 right: -1 ms falls on day -1 and prints
  // 1969-12-31T23:59:59.
  const auto days = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{days};
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - days)};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

bool LocalClock::Parse(std::string_view text, WallTime* out) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, 0, 4, &year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
      !Digits(text, 5, 2, &month) || !Digits(text, 8, 2, &day))
    return false;
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || text.size() < 16 || text[13] != ':' ||
        !Digits(text, 11, 2, &hour) || !Digits(text, 14, 2, &minute))
      return false;
    // A text of 17 or 18 characters fails here: seconds come whole or not at all.
    if (text.size() > 16 && (text.size() != 19 || text[16] != ':' || !Digits(text, 17, 2, &second)))
      return false;
  }
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // date.ok() knows month lengths and leap years, so 2023-02-29 is refused; *out is still
  // untouched at this point.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return false;
  *out = WallTime(std::chrono::sys_days(date)) + std::chrono::hours(hour) +
         std::chrono::minutes(minute) + std::chrono::seconds(second);
  return true;
}

}  // namespace outbreak
