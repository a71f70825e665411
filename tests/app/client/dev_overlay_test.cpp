// The F3 overlay's frame-rate reading: the last frame's time beside the rate over about the last
// second, whatever the frames before it.
#include <gtest/gtest.h>

#include "app/client/dev_overlay.h"

namespace outbreak {
namespace {

TEST(DevOverlayTest, FrameRateSitsBesideTheLastFramesTime) {
  struct Case {
    std::vector<float> frames;
    std::string label;
  } cases[] = {
      {std::vector<float>(120, 1.0f / 60), "16.7 ms, 60 fps"},
      // Slow frames long ago do not weigh on the rate of the last second.
      {[] {
         std::vector<float> v(10, 0.5f);
         v.insert(v.end(), 40, 0.025f);
         return v;
       }(),
       "25.0 ms, 40 fps"},
      // The window's first reading has no time before it.
      {{0.0f}, "0.0 ms, - fps"},
      {{}, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameRateLabel(c.frames), c.label);
}

}  // namespace
}  // namespace outbreak
