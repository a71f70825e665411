#pragma once
// The reward countdowns' labels. A wait that is over reads as zero: the player never sees a
// negative time.
#include <string>

namespace outbreak {

// "MM:SS" of the time rounded to the nearest second (65.4 s reads "01:05", 59.6 s "01:00"),
// each with at least two digits.
std::string MinutesSecondsLabel(float seconds);

// "H h MM m SS s " of the time rounded to the nearest second (2400 s reads "0 h 40 m 00 s ").
std::string HoursMinutesSecondsLabel(double seconds);

}  // namespace outbreak
