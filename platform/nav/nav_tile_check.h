#pragma once
// Whether bytes read back from outside are a Detour tile that Detour can be handed: Detour reads
// a tile's counts and indices as they stand, so a damaged or foreign one would lead it outside
// the data.
#include <cstddef>
#include <string>

namespace outbreak {

// Empty when the tile is sound: its header is Detour's, its parts fill exactly `size` bytes,
// and every index in it (polygon corners and neighbours, detail meshes, the bounding volume
// tree, links and the `linkCount` declared links they came from) stays inside its own part.
// Otherwise what is wrong.
std::string TileFault(const unsigned char* data, size_t size, size_t linkCount);

}  // namespace outbreak
