/*
 * Answers a lookup by key from a map in memory first, then from a file in the folder, which is
 * read, checked and added to the map. The order of calls is KeyOf, Find and, when Find gives null,
 * a bake whose tile goes to Keep, which stores it in memory and, with a folder set, on disk. All
 * calls share one State with no lock, so they must not overlap across threads.
 */
#include "platform/nav/nav_mesh_cache.h"

#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/engine/log.h"
#include "platform/nav/nav_tile_check.h"

namespace outbreak {

namespace {

namespace fs = std::filesystem;

// Bumped whenever the bake or the file layout changes what a key stands for.
constexpr uint32_t kFormat = 1;
constexpr char kMagic[16] = "outbreak navmsh";
// Far above any level's tile; a file claiming more is not read.
constexpr uint64_t kMostBytes = 64ull << 20;
// Tiles this run keeps; a run that goes past it (a level that keeps rebuilding) starts afresh.
constexpr size_t kMostInMemory = 64;

// Written and read as raw memory: 16 + 4 + 4 + 8 + 8 + 8 = 48 bytes without padding, in the
// machine's own byte order. A change to the fields needs a new kFormat.
struct FileHeader {
  char magic[16];
  uint32_t format;
  uint32_t detourVersion;
  uint64_t key;
  uint64_t bytes;
  uint64_t checksum;
};

// FNV-1a, 64 bits.
class Hasher {
 public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const std::vector<T>& values) {
    // The length goes in first so that the boundary between two lists counts: {1, 2} then {3}
    // feeds in other bytes than {1} then {2, 3}.
    Add(values.size());
    Add(values.data(), values.size() * sizeof(T));
  }
  template <class T>
    requires std::is_arithmetic_v<T>
  void Add(T value) {
    Add(&value, sizeof value);
  }
  uint64_t hash() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

uint64_t Checksum(const NavMeshCache::Tile& tile) {
  Hasher h;
  h.Add(tile.data(), tile.size());
  return h.hash();
}

struct State {
  std::optional<fs::path> folder;
  std::unordered_map<uint64_t, std::shared_ptr<const NavMeshCache::Tile>> tiles;
};

State& Cache() {
  static State state;
  return state;
}

fs::path FileOf(const fs::path& folder, uint64_t key) {
  char name[32];
  // Leading zeros keep names at one length: key 255 gives 00000000000000ff.navmesh, 25 of the 32
  // characters with the closing null.
  std::snprintf(name, sizeof name, "%016llx.navmesh", static_cast<unsigned long long>(key));
  return folder / name;
}

void Remember(uint64_t key, std::shared_ptr<const NavMeshCache::Tile> tile) {
  auto& tiles = Cache().tiles;
  // With 64 tiles held, the next one empties the map and then stands in it alone. A caller still
  // holding a dropped tile keeps it alive through its shared_ptr.
  if (tiles.size() >= kMostInMemory) tiles.clear();
  tiles[key] = std::move(tile);
}

// The tile of a file that proves sound; otherwise null, and a line saying what is wrong with it
// when there is a file at all.
std::shared_ptr<const NavMeshCache::Tile> ReadFile(const fs::path& file, uint64_t key,
                                                   size_t linkCount) {
  std::ifstream in(file, std::ios::binary);
  // A file that does not open is the ordinary case of a level not baked yet, so nothing is logged.
  if (!in) return nullptr;
  auto damaged = [&](const std::string& why) {
    Log::Write("navigation cache " + file.string() + ": " + why + "; the mesh is baked again");
    return nullptr;
  };
  FileHeader header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return damaged("cut short");
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return damaged("not a mesh file");
  if (header.format != kFormat || header.detourVersion != DT_NAVMESH_VERSION)
    return damaged("made by another version");
  if (header.key != key) return damaged("made for other sources");
  // Checked before the allocation below, so that a garbled size cannot ask for more than 64 MiB.
  if (header.bytes == 0 || header.bytes > kMostBytes) return damaged("of an impossible size");
  auto tile = std::make_shared<NavMeshCache::Tile>(static_cast<size_t>(header.bytes));
  if (!in.read(reinterpret_cast<char*>(tile->data()), static_cast<std::streamsize>(tile->size())) ||
      in.peek() != std::char_traits<char>::eof())
    return damaged("not the size it says");
  if (Checksum(*tile) != header.checksum) return damaged("its checksum does not match");
  // The checksum shows only that the bytes are those once written; this checks that the indices
  // among them stay in range.
  if (std::string fault = TileFault(tile->data(), tile->size(), linkCount); !fault.empty())
    return damaged("its tile is unsound: " + fault);
  return tile;
}

// Written beside its place and moved there whole, so that a reader never sees half a file.
void WriteFile(const fs::path& file, uint64_t key, const NavMeshCache::Tile& tile) {
  std::error_code ec;
  // A failure is not acted on here: it stays in `ec`, and the rename below is then skipped.
  fs::create_directories(file.parent_path(), ec);
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kFormat;
  header.detourVersion = DT_NAVMESH_VERSION;
  header.key = key;
  header.bytes = tile.size();
  header.checksum = Checksum(tile);
  fs::path part = file;
  // The random number keeps two runs writing the same key out of each other's part file.
  part += "." + std::to_string(std::random_device{}()) + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(tile.data()),
              static_cast<std::streamsize>(tile.size()));
    // A stream that has failed stays failed, so this one test covers both writes as well as the
    // flush. The block then closes the file before it is renamed.
    if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) fs::rename(part, file, ec);
  if (ec) {
    fs::remove(part);
    Log::Write("navigation cache " + file.string() + ": cannot be written (" + ec.message() +
               "); the mesh will be baked again next run");
  }
}

}  // namespace

void NavMeshCache::UseFolder(std::optional<fs::path> folder) {
  Cache().folder = std::move(folder);
}

uint64_t NavMeshCache::KeyOf(const NavGeometry& geometry, const NavBuildSettings& settings) {
  Hasher h;
  h.Add(kFormat);
  h.Add(DT_NAVMESH_VERSION);
  for (float v : {settings.agentRadius, settings.agentHeight, settings.maxClimb, settings.maxSlope,
                  settings.cellSize, settings.cellHeight})
    h.Add(v);
  // Walkable ground always goes in before obstacles, so the same triangles moved from one to the
  // other give another key.
  for (const NavGeometry::Soup* soup : {&geometry.walkable(), &geometry.obstacles()}) {
    h.Add(soup->vertices);
    h.Add(soup->triangles);
  }
  h.Add(geometry.links().size());
  for (const NavLink& link : geometry.links()) {
    for (const Vec3& v : {link.start, link.end})
      for (int k = 0; k < 3; ++k) h.Add(v[k]);
    h.Add(link.bidirectional);
    h.Add(link.cost);
  }
  return h.hash();
}

std::shared_ptr<const NavMeshCache::Tile> NavMeshCache::Find(uint64_t key, size_t linkCount) {
  State& cache = Cache();
  if (auto it = cache.tiles.find(key); it != cache.tiles.end()) return it->second;
  if (!cache.folder) return nullptr;
  auto tile = ReadFile(FileOf(*cache.folder, key), key, linkCount);
  // A null result is not remembered, so the next Find for this key tries the file again.
  if (tile) Remember(key, tile);
  return tile;
}

void NavMeshCache::Keep(uint64_t key, const Tile& tile) {
  Remember(key, std::make_shared<const Tile>(tile));
  if (const auto& folder = Cache().folder) WriteFile(FileOf(*folder, key), key, tile);
}

void NavMeshCache::ForgetThisRun() {
  Cache().tiles.clear();
}

}  // namespace outbreak
