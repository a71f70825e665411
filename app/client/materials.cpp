/*
 * Turns the material settings into lookup tables and answers what colour, part colours, surface
 * layer, marker or prop mesh a name gets. Load reads the text and hands it to Parse, which fills a
 * fresh table and puts it in place of the current one only when the whole document has passed. The
 * lookups then only read the maps, and each has its own answer for a name it lacks: a default, the
 * loud unknown colour or null.
 */
#include "app/client/materials.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/engine/json_values.h"
#include "app/client/surface_textures.h"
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
  // Everything is read into a separate table, so an error halfway leaves the current one
  // untouched. Success replaces the whole table: entries added earlier through Set, SetMarker or
  // SetProp are gone, and a key the file leaves out returns to its built-in default.
  MaterialTable read;
  auto colour = [&](const Json& j, const std::string& where, Color* out) {
    if (json_values::ColorOf(j, out)) return true;
    *error = file + ": " + where +
             ": expected a colour ([r, g, b], [r, g, b, a] or \"#RRGGBB\"), found " +
             json_values::Shown(j);
    return false;
  };
  // A known key whose value has the wrong shape, such as "props" given a string, matches no branch
  // with an is_object test and ends in the last error.
  for (const auto& [key, value] : doc.items()) {
    if (key == "default") {
      if (!colour(value, "/default", &read.defaultColor)) return false;
    } else if (key == "unknown") {
      if (!colour(value, "/unknown", &read.unknownColor)) return false;
    } else if ((key == "markers" || key == "props") && value.is_object()) {
      auto& meshes = key == "markers" ? read.markers_ : read.props_;
      for (const auto& [name, mesh] : value.items()) {
        if (!mesh.is_string()) {
          *error = file + ": /" + key + "/" + name + ": expected the name of a mesh, found " +
                   json_values::Shown(mesh);
          return false;
        }
        meshes[name] = mesh.get<std::string>();
      }
    } else if (key == "surfaces" && value.is_object()) {
      for (const auto& [material, surface] : value.items()) {
        const std::optional<int> layer =
            surface.is_string() ? SurfaceLayer(surface.get<std::string>()) : std::nullopt;
        if (!layer) {
          *error = file + ": /surfaces/" + material +
                   ": expected asphalt, concrete, brick, grass, dirt, metal or wood, found " +
                   json_values::Shown(surface);
          return false;
        }
        (material == "default" ? read.defaultSurface_ : read.surfaces_[material]) = *layer;
      }
    } else if (key == "materials" && value.is_object()) {
      for (const auto& [name, c] : value.items()) {
        const std::string where = "/materials/" + name;
        if (!c.is_object()) {
          Color parsed;
          if (!colour(c, where, &parsed)) return false;
          read.colors_[name] = parsed;
          continue;
        }
        // Parts: the body first, since the others fall back on it.
        static constexpr const char* kParts[kPaintColours] = {"body", "metal", "grip"};
        if (!c.contains("body")) {
          *error = file + ": " + where + ": a material of parts needs a \"body\" colour";
          return false;
        }
        Finish parts;
        if (!colour(c["body"], where + "/body", &parts[0])) return false;
        // Filling all parts with the body first is what makes "metal" and "grip" optional. With
        // only a body and a grip given, the metal keeps the body's colour, whatever order the keys
        // come in.
        parts.fill(parts[0]);
        for (const auto& [part, shade] : c.items()) {
          const auto* named = std::find(std::begin(kParts), std::end(kParts), part);
          if (named == std::end(kParts)) {
            *error = file + ": " + where + "/" + part + ": expected \"body\", \"metal\" or \"grip\"";
            return false;
          }
          if (!colour(shade, where + "/" + part, &parts[static_cast<size_t>(named - kParts)])) return false;
        }
        // The body colour also goes into the plain colours, so that Find and Has know a material
        // of parts too.
        read.colors_[name] = parts[0];
        read.finishes_[name] = parts;
      }
    } else {
      *error = file + ": /" + key +
               ": expected \"default\", \"unknown\" or an object \"materials\", \"markers\", "
               "\"props\" or \"surfaces\"";
      return false;
    }
  }
  *this = std::move(read);
  return true;
}

const std::string* MaterialTable::PropFor(const std::string& object) const {
  auto it = props_.find(object);
  if (it == props_.end()) {
    // For "Barricade 2" the last character that is no digit is the space at index 9, and the first
    // nine characters, "Barricade", are looked up. "Barricade2" has no space before its number and
    // stays unmatched, as does a name made of digits alone. An exact entry for the numbered name
    // wins over this fallback.
    const size_t digits = object.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < object.size() && object[digits] == ' ')
      it = props_.find(object.substr(0, digits));
  }
  return it == props_.end() ? nullptr : &it->second;
}

int MaterialTable::SurfaceOf(const std::string& material, const std::string& tag) const {
  // The tag counts only when there is no material; a named material without a surface goes to the
  // default and not to its tag's surface.
  auto it = surfaces_.find(material.empty() ? tag : material);
  return it == surfaces_.end() ? defaultSurface_ : it->second;
}

Finish MaterialTable::FinishOf(const std::string& material, const std::string& tag) const {
  if (auto it = finishes_.find(material); it != finishes_.end()) return it->second;
  Finish plain;
  plain.fill(Find(material, tag));
  return plain;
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
