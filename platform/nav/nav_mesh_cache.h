#pragma once
// Baked navigation meshes kept for reuse: a level's mesh is baked once and loaded from then on.
// Each is kept under a key made from everything its bake reads (the floors, obstacles and links,
// the agent and grid settings, and the tile format), so a change to any of them bakes afresh.
// This run keeps every tile it has seen in memory; with a folder, each is also written there
// and read back by later runs. A file there is trusted only once it proves sound: its own
// header and key, a checksum over the tile, and the tile's own structure; a damaged or foreign
// one is reported and baked again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_builder.h"

namespace outbreak {

class NavMeshCache {
 public:
  // A Detour tile as dtCreateNavMeshData makes it.
  using Tile = std::vector<unsigned char>;

  // Where baked tiles are kept between runs; none (the default) keeps them for this run only.
  static void UseFolder(std::optional<std::filesystem::path> folder);

  static uint64_t KeyOf(const NavGeometry& geometry, const NavBuildSettings& settings);
  // The tile kept under `key`, whose links came from `linkCount` declared ones; null when there
  // is none to trust.
  static std::shared_ptr<const Tile> Find(uint64_t key, size_t linkCount);
  static void Keep(uint64_t key, const Tile& tile);
  // This run's memory emptied (the folder's files stay), so that the next load reads as a
  // fresh run's.
  static void ForgetThisRun();
};

}  // namespace outbreak
