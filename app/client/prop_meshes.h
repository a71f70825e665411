#pragma once
// The level's props as the game makes them where no artist's model exists: cars, vans, trucks,
// buses, crates, barricades, sandbags, concrete barriers, gates, doors, the machine and the
// beacon. Each stands on the ground (y 0) centred over the origin at the size it was drawn for;
// the world list stretches it over the collider it stands for.
#include <optional>
#include <string_view>

#include "app/client/mesh_data.h"

namespace outbreak {

// None for a name that is no prop.
std::optional<MeshData> GenerateProp(std::string_view name);

}  // namespace outbreak
