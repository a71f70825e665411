#pragma once
// The meshes a Model names. A name is looked up once: assets/models/NAME.glb or NAME.gltf when an
// artist has put one there, else the generator's mesh of that name. A file that cannot be read is
// told once in the engine log, naming the file and the fault, and the generated mesh stands in.
// Also what the front end's turning gun and character are drawn from.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/client/mesh_data.h"
#include "app/client/mesh_generator.h"

namespace outbreak {

class MeshLibrary {
 public:
  MeshLibrary() = default;
  explicit MeshLibrary(std::filesystem::path modelsFolder) : folder_(std::move(modelsFolder)) {}

  // Null for a name that neither a file nor the generator knows.
  const MeshData* Find(const std::string& name);
  const MeshData& Gun(GunFamily family) { return *Find(NameOf(family)); }
  const MeshData& Character(CharacterKind kind) { return *Find(NameOf(kind)); }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<MeshData>, std::less<>> meshes_;
};

}  // namespace outbreak
