#include "retention/countdown_label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace outbreak {

namespace {

std::string TwoDigits(long long value) {
  // A long long needs at most 20 characters plus the terminator.
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", value);
  return text;
}

// The total is rounded before it is split: rounding the seconds alone would turn 59.6 s into
// a minute's "60" beside the minutes it belongs to.
long long WholeSeconds(double seconds) {
  constexpr double kLongest = 1e15;  // far beyond any wait, well inside the integer range
  return std::isfinite(seconds) && seconds > 0 ? std::llround(std::min(seconds, kLongest)) : 0;
}

}  // namespace

std::string MinutesSecondsLabel(float seconds) {
  const long long s = WholeSeconds(seconds);
  return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

std::string HoursMinutesSecondsLabel(double seconds) {
  const long long s = WholeSeconds(seconds);
  const long long hours = s / 3600;
  const long long minutes = s % 3600 / 60;
  return std::to_string(hours) + " h " + TwoDigits(minutes) + " m " + TwoDigits(s % 60) + " s ";
}

}  // namespace outbreak
