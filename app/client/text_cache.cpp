/*
 * Looks up a label by its text, size and wrap width, and renders and uploads it only when it is
 * not held yet. Each use stamps the entry with the current frame number; EndFrame advances that
 * number and deletes entries whose stamp is too old. Get, EndFrame and the destructor all call GL,
 * so its context must be current for them.
 */
#include "app/client/text_cache.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/engine/log.h"

namespace outbreak {

namespace {
// Counted in EndFrame calls: a label last used in frame 10 goes when the count reaches 131.
constexpr int64_t kKeepFrames = 120;
}  // namespace

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.tex.texture);
}

bool TextCache::Init(const std::string& fontFile) {
  std::string error;
  if (fonts_.Open(fontFile, &error)) return true;
  Log::Write("client: " + error);
  return false;
}

// The reference points into the map, whose nodes stay put when others are added, so it holds until
// EndFrame drops the entry. A failure is not stored, so the next call tries again.
const TextTexture& TextCache::Get(const std::string& text, int pixelSize, int wrapWidth) {
  static const TextTexture kNone;
  // Clamped before the key is built, so that out-of-range requests share one entry.
  pixelSize = std::clamp(pixelSize, 1, Fonts::kLargestSize);
  wrapWidth = std::max(wrapWidth, 1);
  auto key = std::make_tuple(text, pixelSize, wrapWidth);
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex;
  }
  TTF_Font* font = fonts_.At(pixelSize);
  if (!font) return kNone;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
  if (!drawn) return kNone;
  // On little-endian machines this format lies in memory as R, G, B, A, the order the upload
  // names.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return kNone;
  Entry e;
  e.lastUsed = frame_;
  e.tex.width = rgba->w;
  e.tex.height = rgba->h;
  glGenTextures(1, &e.tex.texture);
  glBindTexture(GL_TEXTURE_2D, e.tex.texture);
  // Rows may be padded, so GL is told the real row length in texels; it is reset afterwards
  // because the setting affects later uploads too.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // GL's default minifying filter expects mipmaps, and with only level 0 the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  return entries_.emplace(std::move(key), e).first->second.tex;
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.tex.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace outbreak
