#include <gtest/gtest.h>

#include "app/client/draw_quality.h"
#include "app/client/primitive_mesh.h"

namespace outbreak {
namespace {

// Each level draws at least as finely as the one below it; levels outside the range are the
// nearest inside it, and round shapes follow their segment counts.
TEST(DrawQualityTest, LevelsRiseInDetailAndClampAtTheEnds) {
  EXPECT_EQ(QualityFor(-3), QualityFor(0));
  EXPECT_EQ(QualityFor(99), QualityFor(5));
  for (int level = 1; level <= 5; ++level) {
    const DrawQuality lower = QualityFor(level - 1), q = QualityFor(level);
    EXPECT_GE(q.around, lower.around) << level;
    EXPECT_GE(q.rings, lower.rings) << level;
    EXPECT_GE(q.samples, lower.samples) << level;
    EXPECT_GE(q.haze, lower.haze) << level;
  }
  EXPECT_EQ(QualityFor(0).samples, 0);
  EXPECT_GT(QualityFor(5).samples, 0);
  EXPECT_EQ(PrimitiveTriangles(Primitive::Sphere, 8, 4).size(), 8u * 4u * 6u);
  EXPECT_EQ(PrimitiveTriangles(Primitive::Cylinder, 8, 4).size(), 8u * 12u);
  EXPECT_EQ(PrimitiveTriangles(Primitive::Sphere, 0, 0).size(), 3u * 3u * 6u)
      << "too few segments are taken as the fewest that make a shape";
}

TEST(DrawQualityTest, TheDrawingKeepsTheWindowsShapeAtTheChosenHeight) {
  struct Case {
    PixelSize window;
    int height;
    PixelSize expected;
  };
  const Case cases[] = {
      {{1280, 720}, 0, {1280, 720}},  // the window's own
      {{1280, 720}, -5, {1280, 720}},
      {{1280, 720}, 360, {640, 360}},
      {{1280, 720}, 1080, {1920, 1080}},
      {{1000, 1000}, 480, {480, 480}},
      {{1280, 720}, 100000, {4096, 4096}},  // held to what GL can make
      {{0, 0}, 0, {1, 1}},                  // a minimised window
      {{1, 1000}, 1, {1, 1}},
  };
  for (const Case& c : cases) {
    const PixelSize got = DrawingSize(c.window, c.height);
    EXPECT_EQ(got, c.expected) << c.window.width << "x" << c.window.height << " at " << c.height
                               << ": " << got.width << "x" << got.height;
  }
}

}  // namespace
}  // namespace outbreak
