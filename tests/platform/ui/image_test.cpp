/*
 * Checks that an Image keeps its fill amount between 0 and 1 whether it is assigned, nudged with
 * += and -=, or set by field name, and that copying the object carries it along.
 */
#include <cmath>

#include "platform/ui/image.h"
#include "tests/platform/ui/widget_fixture.h"

namespace outbreak {
namespace {

using ImageTest = WidgetTest;

struct Fill {
  float written;
  float reads;
};
// NaN compares false with everything, so a clamp made of comparisons could let it through; it must
// read 0.
const Fill kFills[] = {{-1, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {2, 1}, {NAN, 0}};

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOneFromCodeAndFromFields) {
  Image& image = engine.CreateObject("loadingRadial").AddComponent<Image>();
  for (const Fill& fill : kFills) {
    SCOPED_TRACE(fill.written);
    image.fillAmount = fill.written;
    EXPECT_EQ(image.fillAmount, fill.reads) << "written by code";

    // No row reads 0.25, so the field write has to be what changes the value.
    image.fillAmount = 0.25f;
    ASSERT_TRUE(SetField(image, "fillAmount", Value(fill.written)));
    EXPECT_EQ(image.fillAmount, fill.reads) << "written as a field";
    EXPECT_EQ(GetField(image, "fillAmount").ToString(), Value(fill.reads).ToString());
  }
}

TEST_F(ImageTest, NudgedFillStopsAtTheEndsAndACopyKeepsIt) {
  SceneObject& station = engine.CreateObject("ammoFill");
  Image& image = station.AddComponent<Image>();
  image.fillAmount = 0.9f;
  // 0.9 goes to 0.97, then 1.04 is held at 1. Taking 0.5 away must leave 0.5, where an unclamped
  // sum would leave 0.54.
  image.fillAmount += 0.07f;
  image.fillAmount += 0.07f;
  EXPECT_EQ(image.fillAmount, 1.0f) << "a full bar stays full";
  image.fillAmount -= 0.5f;
  EXPECT_FLOAT_EQ(image.fillAmount, 0.5f) << "and empties from full, not from past it";

  Image* copy = engine.Copy(station).GetComponent<Image>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->fillAmount, 0.5f);
}

}  // namespace
}  // namespace outbreak
