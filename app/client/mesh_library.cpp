#include "app/client/mesh_library.h"

#include <system_error>

#include "app/client/gltf_mesh.h"
#include "platform/engine/log.h"

namespace outbreak {

const MeshData* MeshLibrary::Find(const std::string& name) {
  if (auto it = meshes_.find(name); it != meshes_.end()) return it->second.get();
  std::optional<MeshData> mesh;
  if (!folder_.empty() && !name.empty() && name.find_first_of("/\\.") == std::string::npos) {
    for (const char* extension : {".glb", ".gltf"}) {
      const std::filesystem::path file = folder_ / (name + extension);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      std::string error;
      mesh = LoadGltfMesh(file, &error);
      if (!mesh) Log::Write("client: " + error + "; drawing the generated " + name + " instead");
      break;
    }
  }
  if (!mesh) mesh = GenerateMesh(name);
  std::unique_ptr<MeshData>& slot = meshes_[name];
  if (mesh) slot = std::make_unique<MeshData>(std::move(*mesh));
  return slot.get();
}

}  // namespace outbreak
