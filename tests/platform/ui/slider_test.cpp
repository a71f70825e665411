/*
 * Checks that a Slider's value reads inside its range and that listeners hear only real changes.
 * Writes by code and writes by field name are tested apart because they differ: code stores the
 * clamped value, while fields may arrive before the range they belong to.
 */
#include <cmath>

#include "platform/ui/slider.h"
#include "tests/platform/ui/widget_fixture.h"

namespace outbreak {
namespace {

using SliderTest = WidgetTest;

struct Range {
  float min, max, written, reads;
};
// In a reversed range such as 5..1 the minimum wins, so 3 reads 5. NaN reads as the minimum too.
const Range kRanges[] = {
    {0, 1, 0.5f, 0.5f}, {0, 1, -1, 0},    {0, 1, 2, 1},   {0, 100, 150, 100},
    {0, 100, 99, 99},   {5, 1, 3, 5},     {0, 1, NAN, 0},
};

TEST_F(SliderTest, ValueReadsInsideTheRangeFromCodeAndFromFields) {
  for (const Range& range : kRanges) {
    SCOPED_TRACE(::testing::Message() << range.min << ".." << range.max << " <- " << range.written);
    Slider& bar = engine.CreateObject("MissionProgressBar").AddComponent<Slider>();
    bar.minValue = range.min;
    bar.maxValue = range.max;
    bar.SetValue(range.written);
    EXPECT_EQ(bar.value(), range.reads) << "written by code";

    Slider& field = engine.CreateObject("Damage").AddComponent<Slider>();
    // Written before its range, so it must not be cut for good by the range the slider has at that
    // moment: 99 has to read 99 once 0..100 is in place.
    ASSERT_TRUE(SetField(field, "value", Value(range.written)));
    ASSERT_TRUE(SetField(field, "minValue", Value(range.min)));
    ASSERT_TRUE(SetField(field, "maxValue", Value(range.max)));
    EXPECT_EQ(field.value(), range.reads) << "written as fields, the value before its range";
    EXPECT_EQ(GetField(field, "value").ToString(), Value(range.reads).ToString());
    EXPECT_EQ(engine.Copy(field.object()).GetComponent<Slider>()->value(), range.reads)
        << "a template copy";
  }
}

TEST_F(SliderTest, ListenersHearChangesOnlyWithTheNewValue) {
  Slider& bar = engine.CreateObject("MissionProgressBar").AddComponent<Slider>();
  bar.maxValue = 100;
  bar.onValueChanged.calls = {Entry("Number")};
  bar.SetValue(40);
  bar.SetValue(40);
  // Clamped to 100 and heard as 100. The 120 that follows also clamps to 100, so nothing is heard.
  bar.SetValue(150);
  bar.SetValue(120);
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"Number(40)", "Number(100)"}))
      << "a value clamped to where it already is changes nothing";
  // Widening the range does not bring back the 150 or the 120 asked for earlier.
  bar.maxValue = 200;
  EXPECT_EQ(bar.value(), 100) << "code stores the value it clamped";
}

}  // namespace
}  // namespace outbreak
