/*
 * Formats a wait as text, taking whole units from the largest down and rounding only the seconds;
 * negative and non-finite waits read as zero.
 */
#include "retention/countdown_label.h"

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

}  // namespace

std::string MinutesSecondsLabel(float seconds) {
  const double s = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
  const long long minutes = static_cast<long long>(std::floor(s / 60.0));
  const long long rest = std::llround(std::fmod(s, 60.0));
  return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

std::string HoursMinutesSecondsLabel(double seconds) {
  const double s = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
  const long long hours = static_cast<long long>(std::trunc(s / 3600.0));
  // For 3725 s, 1 hour leaves 125, giving 2 minutes and 5 seconds.
  const double r = s - 3600.0 * static_cast<double>(hours);
  const long long minutes = static_cast<long long>(std::trunc(r / 60.0));
  const long long rest = std::llround(std::fmod(r, 60.0));
  return std::to_string(hours) + " h " + TwoDigits(minutes) + " m " + TwoDigits(rest) + " s ";
}

}  // namespace outbreak
