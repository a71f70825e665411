/*
 * Opens one typeface at many pixel sizes and keeps each opened size for reuse. Open must succeed
 * before At or Measure gives anything. The fonts belong to this object, so callers must not close
 * what At returns.
 */
#include "platform/ui/fonts.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace outbreak {

// Fonts must be closed while SDL_ttf still runs, so TTF_Quit comes last. The map can hold null for
// a size that failed to open.
Fonts::~Fonts() {
  for (auto& [size, font] : sizes_)
    if (font) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

bool Fonts::Open(const std::string& fontFile, std::string* error) {
  if (!started_) {
    if (TTF_Init() != 0) {
      *error = std::string("SDL_ttf does not start: ") + TTF_GetError();
      return false;
    }
    started_ = true;
  }
  // At refuses an empty file name, so the name is set before the trial size is opened and cleared
  // again on failure, which keeps open() false.
  file_ = fontFile;
  if (At(14)) return true;
  *error = "cannot open the font " + fontFile + ": " + TTF_GetError();
  file_.clear();
  return false;
}

_TTF_Font* Fonts::At(int pixelSize) {
  if (!started_ || file_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kLargestSize);
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file_.c_str(), pixelSize);
  sizes_[pixelSize] = font;
  return font;
}

TextSize Fonts::Measure(const std::string& text, int pixelSize, int wrapWidth) {
  TTF_Font* font = text.empty() ? nullptr : At(pixelSize);
  if (!font) return {};
  // SDL_ttf measures wrapped text only by drawing it; the surface is what the window uploads.
  SDL_Surface* drawn =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(std::max(wrapWidth, 1)));
  // A failed drawing measures as zero, like an empty text.
  if (!drawn) return {};
  const TextSize size{drawn->w, drawn->h};
  SDL_FreeSurface(drawn);
  return size;
}

}  // namespace outbreak
