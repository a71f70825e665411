#include "platform/ui/wheel_dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace outbreak {
namespace {

// A wheel of `slices`, every third one (from the first) called "Gold".
struct Wheel : WheelDial {
  explicit Wheel(int slices) {
    for (int i = 0; i < slices; ++i) segments.push_back({i % 3 == 0 ? "Gold" : "Cash" + std::to_string(i), "", ""});
  }
};

// Wherever a slice rests, turned any number of whole turns either way, the pointer is on it, and
// it stays there up to the slice's edges.
TEST(WheelDialTest, EachSlicesRestPutsThePointerOnIt) {
  for (int slices : {1, 3, 6, 8}) {
    const Wheel wheel(slices);
    const float share = 360.0f / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
      SCOPED_TRACE(std::to_string(slices) + " slices, slice " + std::to_string(i));
      const float rest = wheel.RestAngle(i);
      EXPECT_GE(rest, 0);
      EXPECT_LT(rest, 360);
      for (int turns : {-3, 0, 1, 7}) {
        const float turned = rest + static_cast<float>(turns) * 360;
        EXPECT_EQ(wheel.SegmentAt(turned), i);
        EXPECT_EQ(wheel.SegmentAt(turned + share * 0.49f), i);
        EXPECT_EQ(wheel.SegmentAt(turned - share * 0.49f), i);
      }
    }
  }
  // Turned clockwise, the wheel brings its last slice under the pointer first.
  const Wheel six(6);
  EXPECT_EQ(six.SegmentAt(0), 0);
  EXPECT_EQ(six.SegmentAt(20), 0);
  EXPECT_EQ(six.SegmentAt(40), 5);
  EXPECT_EQ(Wheel(0).SegmentAt(0), -1);
}

// A spin turns at least the whole turns asked, to the nearest slice of that name past them.
TEST(WheelDialTest, ASpinEndsOnTheNearestSliceOfItsNamePastItsTurns) {
  const Wheel wheel(6);  // "Gold" at 0 and 3
  const struct {
    float from;
    int turns;
    float to;
  } cases[] = {{0, 0, 0}, {0, 4, 1440}, {150, 0, 180}, {181, 0, 360}, {-700, 1, -180}, {1000, 2, 1800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    float to = -1;
    ASSERT_TRUE(wheel.TurnToRestOn("Gold", c.from, c.turns, &to));
    EXPECT_NEAR(to, c.to, 1e-3);
    EXPECT_EQ(wheel.segments[static_cast<size_t>(wheel.SegmentAt(to))].name, "Gold");
  }
  float untouched = 42;
  EXPECT_FALSE(wheel.TurnToRestOn("Fuel1", 0, 4, &untouched));
  EXPECT_EQ(untouched, 42);
}

}  // namespace
}  // namespace outbreak
