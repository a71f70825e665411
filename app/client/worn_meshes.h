#pragma once
// What the people of the game can put on where no artist's model exists: hats, glasses, masks,
// jackets, trousers and shoes, each a worn mesh (mesh_data.h) shaped over the generated survivor
// at rest and bound to the bones it sits on, so that it follows the wearer's pose. Its main part
// wears its material's body colour, its trim the metal one and a third part the grip one (a
// plain colour paints all three); lenses, soles and eye holes keep colours of their own.
#include <optional>
#include <string_view>

#include "app/client/mesh_data.h"

namespace outbreak {

// None for a name that is nothing to wear.
std::optional<MeshData> GenerateWorn(std::string_view name);

}  // namespace outbreak
