#pragma once
// The colours the window draws materials with, from assets/config/materials.json:
//   {"default": "#B0B0B0", "unknown": "#FF00FF", "materials": {"Zombie": [0.35, 0.5, 0.3], ...}}
// A material for a mesh made of parts names a colour per part instead:
//   "ak471": {"body": "#2B2B2E", "metal": "#3A3A40", "grip": "#8A5A2E"}
// (a gun's receiver, its barrel, magazine and sights, and its grip and stock; "metal" and "grip"
// left out are the body's). A plain colour paints every part.
// (The interface's sprites have their own table, the theme.)
// An object without a Renderer is drawn in the colour of the material named after its tag
// ("Player", "Floor") when the table has one, else in the default colour; a material the table
// does not know in the unknown colour, loud enough to be noticed and fixed, never a failure.
// "markers" maps a component class to the mesh that marks a trigger carrying it on the ground
// ({"Checkpoint": "CheckpointRing"}); the mesh takes the colour of the material of its own name.
// Other triggers only serve the rules and are not drawn. "surfaces" gives a material (or a tag)
// the grain of one of the generated surfaces ({"Floor": "asphalt", "Wall": "brick"}); "default"
// there is the surface of everything else that is scenery. "props" maps the name of a prop of the
// levels to the mesh drawn over its collider ({"Parked Car": "Car"}; "Barricade 2" falls back on
// "Barricade"); the mesh takes the colour of the material of its own name, if the table has one.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/client/mesh_data.h"
#include "platform/engine/math.h"

namespace outbreak {

// A mesh's colours by its vertices' paint (mesh_data.h): for a gun its body, metal and grip.
using Finish = std::array<Color, kPaintColours>;

class MaterialTable {
 public:
  Color defaultColor{0.69f, 0.69f, 0.69f, 1};
  Color unknownColor{1, 0, 1, 1};

  // False, with "FILE: /materials/Zombie: expected ..." in *error, for a file that is not a
  // table of colours; the table is then left as it was.
  bool Load(const std::filesystem::path& file, std::string* error);
  bool Parse(std::string_view text, const std::string& file, std::string* error);

  void Set(std::string name, Color color) {
    finishes_.erase(name);
    colors_[std::move(name)] = color;
  }
  // An empty name is "no material": the tag's colour or the default.
  Color Find(const std::string& material, const std::string& tag = {}) const;
  bool Has(const std::string& material) const { return colors_.count(material) > 0; }
  // The colours of a material's parts; for a plain colour, that colour thrice.
  Finish FinishOf(const std::string& material, const std::string& tag = {}) const;
  void SetMarker(std::string component, std::string mesh) {
    markers_[std::move(component)] = std::move(mesh);
  }
  // The marker mesh of a trigger with a component of this class; null for none.
  const std::string* MarkerFor(const std::string& component) const {
    auto it = markers_.find(component);
    return it == markers_.end() ? nullptr : &it->second;
  }
  void SetProp(std::string object, std::string mesh) { props_[std::move(object)] = std::move(mesh); }
  // The mesh of a prop by its object's name, or that name without a trailing number; null for
  // none.
  const std::string* PropFor(const std::string& object) const;
  void SetSurface(std::string material, int layer) { surfaces_[std::move(material)] = layer; }
  // The surface layer a material (or, with none, the tag) is drawn with; -1 for plain colour.
  int SurfaceOf(const std::string& material, const std::string& tag = {}) const;

 private:
  std::unordered_map<std::string, Color> colors_;  // a parted material's: its body
  std::unordered_map<std::string, Finish> finishes_;  // only the materials with parts
  std::unordered_map<std::string, std::string> markers_;
  std::unordered_map<std::string, std::string> props_;
  std::unordered_map<std::string, int> surfaces_;
  int defaultSurface_ = -1;
};

}  // namespace outbreak
