#pragma once
// The reward countdowns' labels. A wait that is over reads as zero: the player never sees a
// negative time.
#include <string>

namespace outbreak {

// "MM:SS": whole minutes, then the rest of the minute rounded to the nearest second (65.4 s
// reads "01:05"), each with at least two digits.
std::string MinutesSecondsLabel(float seconds);

// "H h MM m SS s ": whole hours, whole minutes of the rest, then its remaining seconds rounded
// (2400 s reads "0 h 40 m 00 s ").
std::string HoursMinutesSecondsLabel(double seconds);

}  // namespace outbreak
