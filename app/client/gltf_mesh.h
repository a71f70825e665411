#pragma once
// An artist's model: a glTF 2.0 file (.gltf with its buffers, or .glb) read into a library mesh.
// Every triangle primitive of every mesh the scene's nodes place is taken, with its material's
// base colour; the first skin gives the skeleton. glTF's frame is right-handed (a model faces +Z
// with its left at +X); ours is left-handed, so the model is mirrored across X on the way in and
// faces the same way with its right at +X.
#include <filesystem>
#include <optional>
#include <string>

#include "app/client/mesh_data.h"

namespace outbreak {

// The mesh, or none with "FILE: what is wrong" in *error.
std::optional<MeshData> LoadGltfMesh(const std::filesystem::path& file, std::string* error);

}  // namespace outbreak
