#pragma once
// What the window spends on drawing: the detail of each of the settings' quality levels, and the
// size the world's picture is drawn at for the chosen resolution.
namespace outbreak {

struct DrawQuality {
  int around = 12;   // segments round a ball or a cylinder
  int rings = 6;     // a ball's bands from pole to pole
  bool haze = true;  // distance haze and the sky's fill light
  int samples = 0;   // multisampling of the world's picture (0: none)
  int shadow = 0;    // texels on a side of the sun's shadow map (0: no shadows)

  friend bool operator==(const DrawQuality&, const DrawQuality&) = default;
};

// A level outside the settings' range is taken as the nearest one inside it.
DrawQuality QualityFor(int level);

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The world's picture for a window of `window` pixels: `resolutionHeight` rows (below 1: the
// window's own) and as many columns as keep the window's shape, never below one pixel nor above
// kLargestDrawing on a side, so a mistyped setting cannot ask for a picture GL cannot make.
inline constexpr int kLargestDrawing = 4096;
PixelSize DrawingSize(PixelSize window, int resolutionHeight);

}  // namespace outbreak
