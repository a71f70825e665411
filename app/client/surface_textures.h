#pragma once
// The surfaces of the world, painted by our own code at start: asphalt, concrete, brick, grass,
// dirt, metal and wood, each a tile that repeats without a seam. A texel is a shade about 0.5
// (the shader doubles it), so a surface keeps its material's colour and gains its grain.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace outbreak {

inline constexpr std::array<std::string_view, 7> kSurfaceNames{"asphalt", "concrete", "brick", "grass",
                                                                "dirt",    "metal",    "wood"};
inline constexpr int kSurfaceSize = 256;  // texels on a side
inline constexpr float kSurfaceMetres = 2;  // the ground one tile covers

// The layer of a surface name, none for a name that is not one of ours.
std::optional<int> SurfaceLayer(std::string_view name);
// RGBA texels, row by row, kSurfaceSize on a side.
std::vector<uint8_t> PaintSurface(int layer);

}  // namespace outbreak
