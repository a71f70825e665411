#include "app/client/materials.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_values.h"
#include "platform/engine/settings_file.h"

namespace outbreak {

bool MaterialTable::Load(const std::filesystem::path& file, std::string* error) {
  std::string text;
  return ReadSettingsFile(file, "material table", &text, error) &&
         Parse(text, file.string(), error);
}

bool MaterialTable::Parse(std::string_view text, const std::string& file, std::string* error) {
  using json_values::Json;
  Json doc;
  if (!json_values::ParseObject(text, file, &doc, error)) return false;
  MaterialTable read;
  auto colour = [&](const Json& j, const std::string& where, Color* out) {
    if (json_values::ColorOf(j, out)) return true;
    *error = file + ": " + where +
             ": expected a colour ([r, g, b], [r, g, b, a] or \"#RRGGBB\"), found " +
             json_values::Shown(j);
    return false;
  };
  for (const auto& [key, value] : doc.items()) {
    if (key == "default") {
      if (!colour(value, "/default", &read.defaultColor)) return false;
    } else if (key == "unknown") {
      if (!colour(value, "/unknown", &read.unknownColor)) return false;
    } else if (key == "materials" && value.is_object()) {
      for (const auto& [name, c] : value.items()) {
        Color parsed;
        if (!colour(c, "/materials/" + name, &parsed)) return false;
        read.colors_[name] = parsed;
      }
    } else {
      *error = file + ": /" + key + ": expected \"default\", \"unknown\" or an object \"materials\"";
      return false;
    }
  }
  *this = std::move(read);
  return true;
}

Color MaterialTable::Find(const std::string& material, const std::string& tag) const {
  if (material.empty()) {
    auto byTag = colors_.find(tag);
    return byTag == colors_.end() ? defaultColor : byTag->second;
  }
  auto it = colors_.find(material);
  return it == colors_.end() ? unknownColor : it->second;
}

}  // namespace outbreak
