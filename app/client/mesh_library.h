#pragma once
// The meshes a Model names. A name is looked up once: assets/models/NAME.glb or NAME.gltf when an
// artist has put one there, else the generator's mesh of that name. A file that cannot be read is
// told once in the engine log, naming the file and the fault, and the generated mesh stands in.
// Also what the front end's turning gun and character are drawn from: Gun(family), or
// Character(kind) worn in OutfitColours(false, the outfit's colour, seed).
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/client/mesh_data.h"
#include "app/client/mesh_generator.h"

namespace outbreak {

// A stable share in 0..1 drawn from a seed, one per `salt`: what varies one character's looks from
// the next (height, build, skin, rags, gait) the same way every time.
float LookVariety(uint32_t seed, uint32_t salt);

// What a character wears, by the paint of its mesh: skin, top, bottom. `top` is its outfit's
// colour (for a zombie its material's, torn and faded); `seed` picks its skin and, for a zombie,
// its rags and how faded they are.
using Outfit = std::array<Color, kPaintColours>;
Outfit OutfitColours(bool zombie, Color top, uint32_t seed);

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
