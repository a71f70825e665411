/*
 * Turns floors, obstacles and links into a Detour mesh of one tile, or takes that tile from a
 * cache. BuildNavMesh checks the settings, sizes the voxel grid and looks the input up by key; on
 * a miss, BuildPolygons runs the Recast steps and Detourise packs their result and the link table
 * into bytes. Hit or miss, MeshOf makes a mesh from its own copy of the bytes, and ConnectedLinks
 * closes links that did not join the floor. A link is known throughout by its index in the
 * geometry, so that order must hold.
 */
#include "platform/nav/nav_mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/engine/log.h"
#include "platform/nav/nav_mesh_cache.h"
#include "platform/nav/nav_text.h"

namespace outbreak {

namespace {

// A Detour filter passes a polygon only if they share a flag bit, so a polygon with flags 0 is
// closed to paths.
constexpr unsigned short kWalkFlag = 1;
// Recast marks floor with area 63; links of other costs get areas from 1 up.
constexpr int kFirstLinkArea = 1;
constexpr int kLastLinkArea = RC_WALKABLE_AREA - 1;
// A 2048 x 2048 grid keeps the voxel pass to tens of megabytes.
constexpr long long kMaxCells = 2048LL * 2048LL;

// Recast reports its failures through the context; the last one is the reason we give.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(true) { enableTimer(false); }
  std::string error;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    // Warnings and progress are dropped. A failed allocation may log nothing, which leaves this
    // empty; BuildNavMesh then reports it as out of memory.
    if (category == RC_LOG_ERROR) error.assign(msg, static_cast<size_t>(len));
  }
};

// Recast objects must go back through Recast's own free functions, not delete. With this deleter
// the early returns in BuildPolygons release what was built so far.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

bool Positive(float v) {
  // Infinity is greater than 0, so the finite test is needed too.
  return std::isfinite(v) && v > 0;
}

// Returns an empty string when the settings can be used. Cell sizes are checked first because
// later checks and ConfigFor divide by them.
std::string CheckSettings(const NavBuildSettings& s) {
  if (!Positive(s.cellSize) || !Positive(s.cellHeight))
    return "cell size and height must be positive";
  if (!Positive(s.agentHeight) || s.agentHeight < 3 * s.cellHeight)
    return "agent height must be at least three cell heights";
  if (!std::isfinite(s.agentRadius) || s.agentRadius < 0 || s.agentRadius / s.cellSize > 250)
    return "agent radius must be between 0 and 250 cells";
  if (!std::isfinite(s.maxClimb) || s.maxClimb < 0) return "climb height must not be negative";
  // Written as a negated range so that NaN, which fails both comparisons, is refused.
  if (!(s.maxSlope >= 0 && s.maxSlope < 90)) return "slope must be between 0 and 90 degrees";
  return {};
}

// Converts metres to whole cells, rounding against the agent: height and radius up, climb down.
// With the defaults, a radius of 0.5 over cells of 0.2 is 2.5 and becomes 3 cells, while a climb
// of 0.4 over 0.1 gives 4.
rcConfig ConfigFor(const NavBuildSettings& s) {
  rcConfig c{};
  c.cs = s.cellSize;
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.maxSlope;
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  // Outline edges are split at about 12 metres, whatever the cell size: 48 cells at 0.25.
  c.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  c.maxSimplificationError = 1.3f;
  // Areas are in cells: at a cell size of 0.2, 64 cells are 2.56 square metres and 400 are 16.
  // Isolated regions below the first are dropped; those below the second are merged into a
  // neighbour where possible.
  c.minRegionArea = 8 * 8;
  c.mergeRegionArea = 20 * 20;
  // Detour refuses polygons with more vertices than this.
  c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  c.detailSampleDist = 6 * s.cellSize;
  c.detailSampleMaxError = s.cellHeight;
  return c;
}

// Rasterising clips to these bounds, so obstacles must widen them: a wall on a flat floor rises
// above the floor's own box. rcCalcBounds reads the first vertex, so the walkable geometry must
// not be empty.
void Bounds(const NavGeometry& g, rcConfig& c) {
  rcCalcBounds(g.walkable().vertices.data(), static_cast<int>(g.walkable().vertices.size() / 3),
               c.bmin, c.bmax);
  const auto& o = g.obstacles().vertices;
  for (size_t i = 0; i < o.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      c.bmin[k] = std::min(c.bmin[k], o[i + k]);
      c.bmax[k] = std::max(c.bmax[k], o[i + k]);
    }
}

// Voxelises the geometry and runs Recast up to the polygon and detail meshes.
bool BuildPolygons(BuildContext& ctx, const NavGeometry& g, rcConfig& c, PolyMesh& poly,
                   Detail& detail) {
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
    return false;
  const auto& w = g.walkable();
  const int walkCount = static_cast<int>(w.triangles.size() / 3);
  // Triangles start as not walkable and only those flat enough are marked. Steep ones are still
  // rasterised, so they block space without being floor.
  std::vector<unsigned char> areas(static_cast<size_t>(walkCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, w.vertices.data(),
                          static_cast<int>(w.vertices.size() / 3), w.triangles.data(), walkCount,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, w.vertices.data(), static_cast<int>(w.vertices.size() / 3),
                            w.triangles.data(), areas.data(), walkCount, *solid, c.walkableClimb))
    return false;
  // Steps and kerbs of the floor stay walkable; obstacles come after so that this never turns
  // their tops into floor, and with no merge margin, so that only a floor top exactly as high
  // as theirs makes them walkable.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
  const auto& o = g.obstacles();
  const int obstacleCount = static_cast<int>(o.triangles.size() / 3);
  std::vector<unsigned char> none(static_cast<size_t>(obstacleCount), RC_NULL_AREA);
  if (obstacleCount > 0 &&
      !rcRasterizeTriangles(&ctx, o.vertices.data(), static_cast<int>(o.vertices.size() / 3),
                            o.triangles.data(), none.data(), obstacleCount, *solid, 0))
    return false;
  // Both filters need the complete field: an obstacle added after them would not count when drops
  // and headroom are measured.
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

  Compact open(rcAllocCompactHeightfield());
  if (!open || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *open))
    return false;
  // The later steps read only the compact field, so the solid one is freed early to lower peak
  // memory.
  solid.reset();
  // Shrinking the floor by the radius lets paths treat the agent as a point. It comes before the
  // regions so that they cover only what is left.
  if (c.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, c.walkableRadius, *open)) return false;
  // The regions are grown from the distance field, so it comes first. The border is 0 because the
  // level is a single tile.
  if (!rcBuildDistanceField(&ctx, *open) ||
      !rcBuildRegions(&ctx, *open, 0, c.minRegionArea, c.mergeRegionArea))
    return false;
  Contours contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *open, c.maxSimplificationError, c.maxEdgeLen, *contours))
    return false;
  poly.reset(rcAllocPolyMesh());
  if (!poly || !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *poly)) return false;
  detail.reset(rcAllocPolyMeshDetail());
  return detail && rcBuildPolyMeshDetail(&ctx, *poly, *open, c.detailSampleDist,
                                         c.detailSampleMaxError, *detail);
}

// Declared links in Detour's layout; a cost that is not positive falls back to 1.
struct LinkTable {
  std::vector<float> verts;
  std::vector<float> radii;
  std::vector<unsigned short> flags;
  std::vector<unsigned char> areas, dirs;
  std::vector<unsigned int> ids;
  std::vector<NavMesh::AreaCost> costs;
};

// Adds one entry per link to each array except costs, so the arrays stay parallel. Links with
// equal costs share an area.
LinkTable Links(const NavGeometry& g, float reach) {
  LinkTable t;
  std::map<float, unsigned char> areaOfCost;
  for (size_t i = 0; i < g.links().size(); ++i) {
    const NavLink& link = g.links()[i];
    float cost = link.cost;
    // This also catches NaN, which would break the ordering of the map below.
    if (!Positive(cost)) {
      Log::Write("OffMeshLink on " + link.source + ": cost " + NumberText(cost) +
                 " is not positive; using 1");
      cost = 1;
    }
    // Cost 1 is the floor's own area; every other cost takes an area of its own.
    unsigned char area = RC_WALKABLE_AREA;
    if (cost != 1) {
      auto found = areaOfCost.find(cost);
      if (found != areaOfCost.end()) {
        // The first new cost gets area 1 and the 62nd gets area 62. With 62 stored, the size
        // exceeds 62 - 1, so a 63rd cost keeps the floor's area, while costs already stored are
        // still found.
        area = found->second;
      } else if (static_cast<int>(areaOfCost.size()) > kLastLinkArea - kFirstLinkArea) {
        Log::Write("OffMeshLink on " + link.source + ": too many different link costs; using 1");
      } else {
        area = static_cast<unsigned char>(kFirstLinkArea + areaOfCost.size());
        areaOfCost.emplace(cost, area);
        t.costs.push_back({area, cost});
      }
    }
    t.verts.insert(t.verts.end(),
                   {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
    // Detour searches this far around an end for floor to join: 2 * (0.5 + 0.2) = 1.4 metres with
    // the defaults.
    t.radii.push_back(reach);
    t.flags.push_back(kWalkFlag);
    t.areas.push_back(area);
    t.dirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // The id is the link's index, which ConnectedLinks uses to find its declaration again.
    t.ids.push_back(static_cast<unsigned int>(i));
  }
  return t;
}

// Detour's tile of the polygons and links; empty when they do not fit one.
NavMeshCache::Tile Detourise(const rcConfig& c, const NavBuildSettings& s, rcPolyMesh& poly,
                             const rcPolyMeshDetail& detail, const LinkTable& links) {
  // Recast leaves the flags to its caller; without this step the floor would be closed to paths.
  for (int i = 0; i < poly.npolys; ++i)
    poly.flags[i] = poly.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  dtNavMeshCreateParams p{};
  p.verts = poly.verts;
  p.vertCount = poly.nverts;
  p.polys = poly.polys;
  p.polyAreas = poly.areas;
  p.polyFlags = poly.flags;
  p.polyCount = poly.npolys;
  p.nvp = poly.nvp;
  p.detailMeshes = detail.meshes;
  p.detailVerts = detail.verts;
  p.detailVertsCount = detail.nverts;
  p.detailTris = detail.tris;
  p.detailTriCount = detail.ntris;
  p.offMeshConVerts = links.verts.data();
  p.offMeshConRad = links.radii.data();
  p.offMeshConFlags = links.flags.data();
  p.offMeshConAreas = links.areas.data();
  p.offMeshConDir = links.dirs.data();
  p.offMeshConUserID = links.ids.data();
  p.offMeshConCount = static_cast<int>(links.ids.size());
  // These three are in metres, unlike the cell counts in the Recast config.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.maxClimb;
  rcVcopy(p.bmin, poly.bmin);
  rcVcopy(p.bmax, poly.bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  // Detour's polygons use 16-bit vertex indices, so a mesh with too many vertices fails here.
  if (!dtCreateNavMeshData(&p, &data, &size)) return {};
  NavMeshCache::Tile tile(data, data + size);
  dtFree(data);
  return tile;
}

// A mesh of its own copy of the tile.
dtNavMesh* MeshOf(const NavMeshCache::Tile& tile, std::string* error) {
  // The tile is shared and const, but Detour writes links and flags into its data, so the mesh
  // needs a copy. It must come from dtAlloc because DT_TILE_FREE_DATA makes the mesh free it.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  dtNavMesh* mesh = dtAllocNavMesh();
  if (data) std::memcpy(data, tile.data(), tile.size());
  if (!data || !mesh ||
      dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
    // A failed init has not taken over the buffer, so it is freed separately. Either pointer may
    // be null here.
    dtFree(data);
    dtFreeNavMesh(mesh);
    *error = "the navigation mesh could not be set up";
    return nullptr;
  }
  return mesh;
}

// Detour keeps a link whose start lies in the tile even when an end found no polygon within
// reach; such a link would lead paths into a dead end, so it is switched off and reported.
std::vector<NavMesh::Link> ConnectedLinks(dtNavMesh& mesh, const NavGeometry& g) {
  // The const view is needed because Detour's non-const getTile is private.
  const dtNavMesh& m = mesh;
  const dtMeshTile* tile = m.getTile(0);
  // Detour drops a link whose start is outside the tile, so the first loop never meets it. The
  // entries still false afterwards are those links.
  std::vector<bool> placed(g.links().size(), false);
  std::vector<NavMesh::Link> out;
  for (int i = 0; i < tile->header->offMeshConCount; ++i) {
    const dtOffMeshConnection& con = tile->offMeshCons[i];
    const dtPoly& poly = tile->polys[con.poly];
    bool start = false, end = false;
    // On a link's polygon, edge 0 joins the floor at the start and edge 1 the floor at the end; a
    // usable crossing needs both.
    for (unsigned int l = poly.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
      start |= tile->links[l].edge == 0;
      end |= tile->links[l].edge == 1;
    }
    const NavLink& declared = g.links()[con.userId];
    placed[con.userId] = true;
    if (start && end) {
      // Detour has moved these vertices onto the floor it found, so they can differ from the
      // declared ends.
      const float* a = &tile->verts[poly.verts[0] * 3];
      const float* b = &tile->verts[poly.verts[1] * 3];
      out.push_back({Vec3(a[0], a[1], a[2]), Vec3(b[0], b[1], b[2])});
      continue;
    }
    // Clearing the flags closes the link but keeps its polygon in the tile. If neither end was
    // joined, the message names the start.
    mesh.setPolyFlags(m.getPolyRefBase(tile) | con.poly, 0);
    Log::Write("OffMeshLink on " + declared.source + ": its " + (start ? "end " : "start ") +
               VecText(start ? declared.end : declared.start) +
               " is not on the navigation mesh; the link is left out");
  }
  for (size_t i = 0; i < placed.size(); ++i)
    if (!placed[i])
      Log::Write("OffMeshLink on " + g.links()[i].source + ": its start " +
                 VecText(g.links()[i].start) +
                 " is not on the navigation mesh; the link is left out");
  return out;
}

}  // namespace

std::unique_ptr<NavMesh> BuildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings,
                                      std::string* error) {
  std::string ignored;
  // From here on error can be written without a test. It is left empty on success, since
  // CheckSettings returns an empty string for good settings.
  if (!error) error = &ignored;
  *error = CheckSettings(settings);
  if (!error->empty()) return nullptr;
  if (geometry.walkable().triangles.empty()) {
    *error = "there is no walkable geometry";
    return nullptr;
  }
  rcConfig config = ConfigFor(settings);
  Bounds(geometry, config);
  // Sized in double first: a level far too big must not overflow the grid's ints.
  const double width = std::floor((config.bmax[0] - config.bmin[0]) / config.cs + 0.5);
  const double depth = std::floor((config.bmax[2] - config.bmin[2]) / config.cs + 0.5);
  // At a cell size of 0.2, a level 400 metres square is 2000 x 2000 = 4,000,000 cells and passes;
  // 500 metres square gives 6,250,000, above the limit of 4,194,304.
  if (width * depth > static_cast<double>(kMaxCells)) {
    char size[96];
    std::snprintf(size, sizeof size, "%.0f x %.0f", width, depth);
    *error = "the level is " + std::string(size) + " cells, more than " +
             std::to_string(kMaxCells) + "; use a larger cell size";
    return nullptr;
  }
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  // Declared ends sit at the edge of the floor, where the mesh stops about an agent radius
  // (and a cell or two of outline) short.
  const float reach = 2 * (settings.agentRadius + settings.cellSize);
  const uint64_t key = NavMeshCache::KeyOf(geometry, settings);
  std::shared_ptr<const NavMeshCache::Tile> baked =
      NavMeshCache::Find(key, geometry.links().size());
  // Needed on a cache hit too, because the costs are not stored in the tile. Areas are handed out
  // in link order, so the same links get the same areas again.
  LinkTable links = Links(geometry, reach);
  if (!baked) {
    BuildContext ctx;
    PolyMesh poly;
    Detail detail;
    if (!BuildPolygons(ctx, geometry, config, poly, detail)) {
      *error = "Recast failed: " + (ctx.error.empty() ? std::string("out of memory") : ctx.error);
      return nullptr;
    }
    // Recast counts an empty result as success, so it has to be caught here.
    if (poly->npolys == 0) {
      *error = "no floor is left once the agent radius is kept clear of edges and obstacles";
      return nullptr;
    }
    auto tile =
        std::make_shared<NavMeshCache::Tile>(Detourise(config, settings, *poly, *detail, links));
    if (tile->empty()) {
      *error = "the polygons do not fit a navigation mesh tile";
      return nullptr;
    }
    // Only a finished tile is kept, and it is stored before the move below empties the pointer.
    NavMeshCache::Keep(key, *tile);
    baked = std::move(tile);
  }
  dtNavMesh* mesh = MeshOf(*baked, error);
  if (!mesh) return nullptr;
  // Runs on cache hits as well: the kept tile still has its unjoined links open, since they are
  // closed only in this mesh's copy.
  auto connected = ConnectedLinks(*mesh, geometry);
  return std::make_unique<NavMesh>(mesh, std::move(connected), std::move(links.costs));
}

}  // namespace outbreak
