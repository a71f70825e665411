/*
 * Turns a quality level and a resolution height into drawing settings and a drawing size, clamping
 * input that is out of range.
 */
#include "app/client/draw_quality.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/services/screen_settings.h"

namespace outbreak {

DrawQuality QualityFor(int level) {
  // From the lowest (0) to the highest (5): rounder shapes, then haze, shadows, smoother edges
  // and sharper shadows.
  static constexpr std::array<DrawQuality, 6> kLevels = {{
      {6, 3, false, 0, 0},
      {8, 4, false, 0, 0},
      {10, 5, true, 0, 1024},
      {12, 6, true, 2, 1024},
      {16, 8, true, 4, 2048},
      {20, 10, true, 4, 2048},
  }};
  const int i = std::clamp(level, ScreenSettings::kLowestQuality, ScreenSettings::kHighestQuality);
  // The clamped level indexes the table directly, so a new highest level without its row fails to
  // compile instead of reading past the end.
  static_assert(kLevels.size() == ScreenSettings::kHighestQuality + 1);
  return kLevels[static_cast<size_t>(i)];
}

PixelSize DrawingSize(PixelSize window, int resolutionHeight) {
  const int w = std::max(window.width, 1), h = std::max(window.height, 1);
  if (resolutionHeight < 1) return {std::min(w, kLargestDrawing), std::min(h, kLargestDrawing)};
  const int rows = std::clamp(resolutionHeight, 1, kLargestDrawing);
  // The width follows the window's shape: 720 rows in a 1920 by 1080 window give 1280 columns, if
  // the limit allows.
  const double columns = std::round(static_cast<double>(rows) * w / h);
  return {static_cast<int>(std::clamp(columns, 1.0, static_cast<double>(kLargestDrawing))), rows};
}

}  // namespace outbreak
