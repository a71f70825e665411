/*
 * Bakes small navigation meshes through BuildNavMesh and compares raw Detour tile bytes to show
 * that the cache folder gives a mesh back unchanged, and that a spoiled file is logged, baked
 * again and replaced. The folder and the cache's memory of this run are static state, so the
 * fixture sets them up before each test and resets them afterwards. FreshRun drops that memory
 * first, which leaves the file as the source for a second call. The last test hands TileFault
 * altered tiles directly.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/engine/log.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_mesh_cache.h"
#include "platform/nav/nav_tile_check.h"

namespace outbreak {
namespace {

namespace fs = std::filesystem;

// A floor with a wall across it and a jump onto a ledge.
NavGeometry Yard(float wallX = 0) {
  NavGeometry g;
  // The floor's top is at y = 0 (centre -0.1, height 0.2) and it ends at z = 10; the ledge's top
  // is at y = 1 and begins at z = 11. The link therefore runs from 1 m inside one to 1 m inside
  // the other.
  g.AddWalkableBox({Vec3(0, -0.1f, 0), IdentityRotation(), Vec3(20, 0.2f, 20)});
  g.AddObstacleBox({Vec3(wallX, 1, 0), IdentityRotation(), Vec3(1, 2, 10)});
  g.AddWalkableBox({Vec3(0, 0.9f, 14), IdentityRotation(), Vec3(6, 0.2f, 6)});
  g.AddLink({Vec3(0, 0, 9), Vec3(0, 1, 12), true, 1, "Jump"});
  return g;
}

std::vector<unsigned char> TileOf(const NavMesh& mesh) {
  // The const reference matters: Detour's public getTile(int) is the const overload, and the
  // non-const one is private.
  const dtNavMesh& detour = mesh.detour();
  const dtMeshTile* tile = detour.getTile(0);
  // A copy, because a caller may pass a mesh that dies at the end of the statement, as in
  // TileOf(*FreshRun(yard)).
  return {tile->data, tile->data + tile->dataSize};
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool Logged(std::string_view words) {
  for (const std::string& line : Log::Lines())
    if (line.find(words) != std::string::npos) return true;
  return false;
}

class NavMeshCacheTest : public ::testing::Test {
 protected:
  NavMeshCacheTest() {
    fs::create_directories(folder);
    NavMeshCache::UseFolder(folder);
    NavMeshCache::ForgetThisRun();
    Log::Clear();
  }
  ~NavMeshCacheTest() override {
    NavMeshCache::UseFolder(std::nullopt);
    NavMeshCache::ForgetThisRun();
    fs::remove_all(folder);
  }
  // Baked, or read back, as a fresh run would.
  std::unique_ptr<NavMesh> FreshRun(const NavGeometry& g) {
    NavMeshCache::ForgetThisRun();
    std::string error;
    auto mesh = BuildNavMesh(g, settings, &error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
  }
  fs::path FileOf(const NavGeometry& g) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.navmesh",
                  static_cast<unsigned long long>(NavMeshCache::KeyOf(g, settings)));
    return folder / name;
  }

  fs::path folder = fs::temp_directory_path() /
                    ("outbreak-navmesh-test-" + std::to_string(std::random_device{}()));
  NavBuildSettings settings;
};

TEST_F(NavMeshCacheTest, ABakedMeshIsKeptInTheFolderAndReadBackTheSame) {
  const NavGeometry yard = Yard();
  auto baked = FreshRun(yard);
  ASSERT_TRUE(baked);
  ASSERT_TRUE(fs::exists(FileOf(yard)));
  auto read = FreshRun(yard);
  ASSERT_TRUE(read);
  EXPECT_EQ(TileOf(*read), TileOf(*baked));
  EXPECT_EQ(read->links().size(), 1u) << "the links are checked on the tile read back too";
  EXPECT_TRUE(Log::Lines().empty());

  const NavGeometry moved = Yard(3);
  EXPECT_NE(NavMeshCache::KeyOf(moved, settings), NavMeshCache::KeyOf(yard, settings));
  settings.agentRadius = 0.4f;
  // Yard() has the same boxes and link as yard, so the changed radius alone has to alter the key.
  EXPECT_NE(NavMeshCache::KeyOf(yard, settings), NavMeshCache::KeyOf(Yard(), NavBuildSettings{}));
}

// A file that cannot be trusted is said so, baked again and written over with a sound one.
TEST_F(NavMeshCacheTest, ADamagedOrForeignFileIsBakedAgainAndReplaced) {
  const NavGeometry yard = Yard(), moved = Yard(3);
  const auto sound = TileOf(*FreshRun(yard));
  FreshRun(moved);
  const std::string good = Bytes(FileOf(yard));
  struct Case {
    const char* name;
    std::string bytes;
    const char* said;
  };
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x20;
  std::string longer = good + "x";
  const Case cases[] = {
      {"empty", "", "cut short"},
      {"cut", good.substr(0, good.size() - 7), "not the size it says"},
      {"longer", longer, "not the size it says"},
      {"flipped", flipped, "checksum does not match"},
      {"another's", Bytes(FileOf(moved)), "made for other sources"},
      {"not ours", std::string(200, 'x'), "not a mesh file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(FileOf(yard), c.bytes);
    // Without this, the "not the size it says" line from the "cut" case would also satisfy
    // "longer".
    Log::Clear();
    auto mesh = FreshRun(yard);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(TileOf(*mesh), sound);
    EXPECT_TRUE(Logged(FileOf(yard).string() + ": ")) << "the file is named";
    EXPECT_TRUE(Logged(c.said));
    EXPECT_EQ(Bytes(FileOf(yard)), good);
  }
}

TEST(NavTileCheckTest, ASoundTilePassesAndIndicesLeadingOutsideItDoNot) {
  NavMeshCache::ForgetThisRun();
  auto mesh = BuildNavMesh(Yard(), {}, nullptr);
  ASSERT_TRUE(mesh);
  const auto tile = TileOf(*mesh);
  // The last argument is the number of links declared; Yard has one, so 0 below puts the tile's
  // own link out of range.
  EXPECT_EQ(TileFault(tile.data(), tile.size(), 1), "");
  EXPECT_NE(TileFault(tile.data(), tile.size(), 0), "") << "a link beyond those declared";
  EXPECT_NE(TileFault(tile.data(), tile.size() - 4, 1), "");
  EXPECT_NE(TileFault(tile.data(), 10, 1), "");

  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof header);
  // A Detour tile holds its header, then the vertices at 12 bytes each, then the polygons, each
  // part rounded up to 4 bytes. With a 100-byte header and 10 vertices the polygons start at 100 +
  // 120 = 220.
  const size_t polys = (sizeof(dtMeshHeader) + 3) / 4 * 4 + (12 * header.vertCount + 3) / 4 * 4;
  auto corner = tile;
  const unsigned short outside = 0xfff0;
  std::memcpy(corner.data() + polys + offsetof(dtPoly, verts), &outside, sizeof outside);
  EXPECT_NE(TileFault(corner.data(), corner.size(), 1), "");
  auto counts = tile;
  header.polyCount += 1000;
  std::memcpy(counts.data(), &header, sizeof header);
  EXPECT_NE(TileFault(counts.data(), counts.size(), 1), "");
}

}  // namespace
}  // namespace outbreak
