/*
 * Pins the text of two countdown labels through tables of seconds and expected strings.
 */
#include "retention/countdown_label.h"

#include <gtest/gtest.h>

#include <limits>

namespace outbreak {
namespace {

// Rounding carries: 59.6 becomes 60 and so 01:00, while negative and NaN input give 00:00.
TEST(CountdownLabelTest, MinutesAndRoundedSeconds) {
  const struct {
    float seconds;
    const char* label;
  } cases[] = {
      {65.4f, "01:05"},  {0.0f, "00:00"},
      {30.0f, "00:30"},  {59.4f, "00:59"},  {59.6f, "01:00"}, {119.5f, "02:00"},
      {600.0f, "10:00"}, {6000.0f, "100:00"},
      {-3.0f, "00:00"},  {std::numeric_limits<float>::quiet_NaN(), "00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(MinutesSecondsLabel(c.seconds), c.label) << c.seconds;
}

// Hours do not wrap into days: 90061 is 25 * 3600 + 61, hence 25 h 01 m 01 s. The trailing space
// is part of the label.
TEST(CountdownLabelTest, HoursMinutesSecondsOfTheBonusTimer) {
  const struct {
    double seconds;
    const char* label;
  } cases[] = {
      {2400.0, "0 h 40 m 00 s "}, {3725.0, "1 h 02 m 05 s "}, {59.6, "0 h 01 m 00 s "},
      {0.0, "0 h 00 m 00 s "},    {-120.0, "0 h 00 m 00 s "}, {90061.0, "25 h 01 m 01 s "},
      {119.6, "0 h 02 m 00 s "},  {3599.5, "1 h 00 m 00 s "},
  };
  for (const auto& c : cases) EXPECT_EQ(HoursMinutesSecondsLabel(c.seconds), c.label) << c.seconds;
}

}  // namespace
}  // namespace outbreak
