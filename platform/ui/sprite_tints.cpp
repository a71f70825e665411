#include "platform/ui/sprite_tints.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_values.h"
#include "platform/engine/settings_file.h"

namespace outbreak {

Color SpriteTints::Tint(const std::string& sprite) const {
  if (sprite.empty()) return {};
  auto it = tints_.find(sprite);
  return it == tints_.end() ? fallback : it->second;
}

Color SpriteTints::ImageColor(const std::string& sprite, Color c) const {
  const Color t = Tint(sprite);
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

bool SpriteTints::Load(const std::filesystem::path& file, std::string* error) {
  using json_values::Json;
  std::string text;
  if (!ReadSettingsFile(file, "material table", &text, error)) return false;
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    *error = file.string() + ": not a JSON object";
    return false;
  }
  SpriteTints read;
  auto colour = [&](const Json& j, const std::string& where, Color* out) {
    if (json_values::ColorOf(j, out)) return true;
    *error = file.string() + ": " + where + ": expected a colour, found " + json_values::Shown(j);
    return false;
  };
  if (doc.contains("sprite") && !colour(doc["sprite"], "/sprite", &read.fallback)) return false;
  if (doc.contains("sprites") && doc["sprites"].is_object())
    for (const auto& [name, c] : doc["sprites"].items()) {
      Color tint;
      if (!colour(c, "/sprites/" + name, &tint)) return false;
      read.Set(name, tint);
    }
  *this = std::move(read);
  return true;
}

}  // namespace outbreak
