#pragma once
// Labels rendered with SDL2_ttf into GL textures, white on clear so that the shader tints them
// with the label's colour. A texture is kept while it is drawn and let go once it has gone
// unused for a while, so that a ticking timer does not pile up textures.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <epoxy/gl.h>

#include "platform/ui/fonts.h"

namespace outbreak {

struct TextTexture {
  GLuint texture = 0;
  int width = 0, height = 0;
};

class TextCache {
 public:
  TextCache() = default;
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False, saying why on the engine log, when the font cannot be opened.
  bool Init(const std::string& fontFile);
  // Lines wrap at `wrapWidth` pixels; an empty texture when the text cannot be rendered.
  const TextTexture& Get(const std::string& text, int pixelSize, int wrapWidth);
  // Frees what has gone unused for some frames.
  void EndFrame();

 private:
  struct Entry {
    TextTexture tex;
    int64_t lastUsed = 0;
  };
  Fonts fonts_;
  std::map<std::tuple<std::string, int, int>, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace outbreak
