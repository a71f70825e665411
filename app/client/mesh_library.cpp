/*
 * Supplies meshes by name and picks the colours of a character's skin and clothes. Find keeps each
 * result: the first request loads a model file from the folder or has the mesh generated, and
 * later ones get the same pointer. The colours depend only on the seed, so the same seed looks the
 * same each time.
 */
#include "app/client/mesh_library.h"

#include <system_error>

#include "app/client/gltf_mesh.h"
#include "platform/engine/log.h"

namespace outbreak {

float LookVariety(uint32_t seed, uint32_t salt) {
  uint32_t h = seed * 2654435761u ^ (salt + 0x9e3779b9u) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  // The remainder is at most 10006, so the result runs from 0 to 1, both included.
  return static_cast<float>(h % 10007u) / 10006.0f;
}

Outfit OutfitColours(bool zombie, Color top, uint32_t seed) {
  auto scaled = [](Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, 1}; };
  auto vary = [seed](uint32_t salt, float amount) { return 1 + amount * (LookVariety(seed, salt) * 2 - 1); };
  if (zombie) {
    const float rot = LookVariety(seed, 2);
    const Color skin{0.45f + 0.12f * rot, 0.55f + 0.08f * rot, 0.42f - 0.05f * rot, 1};
    constexpr Color kRags[] = {{0.32f, 0.3f, 0.27f, 1}, {0.25f, 0.28f, 0.36f, 1}, {0.38f, 0.3f, 0.22f, 1},
                               {0.22f, 0.24f, 0.2f, 1}};
    // The factor 3.99 keeps the index within four entries even at 1: 3.99 is cut to 3, where a
    // factor of 4 would run past the end.
    const Color bottom = kRags[static_cast<size_t>(LookVariety(seed, 3) * 3.99f)];
    return {skin, scaled(top, vary(4, 0.2f)), scaled(bottom, vary(5, 0.15f))};
  }
  constexpr Color kTones[] = {{0.87f, 0.7f, 0.56f, 1}, {0.68f, 0.5f, 0.36f, 1}, {0.45f, 0.32f, 0.22f, 1}};
  return {kTones[static_cast<size_t>(LookVariety(seed, 6) * 2.99f)], top, Color{0.2f, 0.23f, 0.3f, 1}};
}

const MeshData* MeshLibrary::Find(const std::string& name) {
  if (auto it = meshes_.find(name); it != meshes_.end()) return it->second.get();
  std::optional<MeshData> mesh;
  // Names with a slash, a backslash or a dot are not looked for on disk.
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
  // A name nobody knows is stored as null, so it is not searched for again.
  std::unique_ptr<MeshData>& slot = meshes_[name];
  if (mesh) slot = std::make_unique<MeshData>(std::move(*mesh));
  return slot.get();
}

}  // namespace outbreak
