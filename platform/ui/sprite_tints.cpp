/*
 * Looks up a sprite's tint and multiplies it into an image's own colour.
 */
#include "platform/ui/sprite_tints.h"

namespace outbreak {

Color SpriteTints::Tint(const std::string& sprite) const {
  if (sprite.empty()) return {};
  auto it = tints_.find(sprite);
  return it == tints_.end() ? fallback : it->second;
}

Color SpriteTints::ImageColor(const std::string& sprite, Color c) const {
  const Color t = Tint(sprite);
  // Channel by channel, alpha included: 0.5 under a tint of 0.75 shows at 0.375.
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

}  // namespace outbreak
