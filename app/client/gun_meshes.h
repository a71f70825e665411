#pragma once
// The guns as the game makes them where no artist's model exists: one shape per family
// (GenerateGun of mesh_generator.h) and the weapon screen's own models, each with a silhouette a
// player knows it by: the Kriss Vector's dropped lower, the MP5's curved magazine and fat
// fore-end, the Famas's carry handle and magazine behind the grip, the M4A1's rail and tube stock,
// the AK47's banana magazine and wooden furniture. The grip sits at the origin, the barrel runs
// along +Z and the sights are on top (+Y); every part wears its material's body, metal or grip
// colour (materials.h).
#include <optional>
#include <string_view>

#include "app/client/mesh_data.h"

namespace outbreak {

// None for a name that is no gun model ("KrissVector", "MP5", "Famas", "M4A1", "AK47").
std::optional<MeshData> GenerateGunModel(std::string_view name);

}  // namespace outbreak
