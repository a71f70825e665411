#pragma once
// The interface's typeface at every pixel size it is asked for, through SDL2_ttf, which needs no
// window: the window draws its labels with it, and a layout check measures the same labels
// without one.
#include <map>
#include <string>

struct _TTF_Font;

namespace outbreak {

struct TextSize {
  int width = 0, height = 0;  // pixels
};

class Fonts {
 public:
  // The window's typeface.
  static constexpr const char* kInterfaceFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr int kLargestSize = 400;

  Fonts() = default;
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // False with the reason in *error when SDL2_ttf does not start or the file is no font.
  bool Open(const std::string& fontFile, std::string* error);
  bool open() const { return started_ && !file_.empty(); }
  // The font at a size (clamped to 1..kLargestSize), or null when it cannot be had.
  _TTF_Font* At(int pixelSize);
  // A text's size as the window draws it, lines wrapped at `wrapWidth` pixels; zero for an empty
  // text or when the font is not open.
  TextSize Measure(const std::string& text, int pixelSize, int wrapWidth);

 private:
  std::string file_;
  std::map<int, _TTF_Font*> sizes_;
  bool started_ = false;
};

}  // namespace outbreak
