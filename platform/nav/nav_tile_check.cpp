/*
 * Checks a tile in stages, each relying on the one before: the header, its counts, the total size
 * they imply, and then every polygon, detail mesh, tree node and link. The first fault found is
 * returned as text. The order must stay, since the later loops read at offsets computed from the
 * earlier values.
 */
#include "platform/nav/nav_tile_check.h"

#include <DetourNavMesh.h>

#include <cstring>

namespace outbreak {

namespace {

size_t Align4(size_t n) {
  // Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
  return (n + 3) & ~size_t{3};
}

// The parts of a tile after its header, in Detour's order, as offsets into the data.
struct Layout {
  size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMeshCons, end;
};

// The counts must already be known to be in range, as a negative one would become a huge size_t.
Layout LayoutOf(const dtMeshHeader& h) {
  auto n = [](int count) { return static_cast<size_t>(count); };
  Layout l{};
  l.verts = Align4(sizeof(dtMeshHeader));
  l.polys = l.verts + Align4(sizeof(float) * 3 * n(h.vertCount));
  l.links = l.polys + Align4(sizeof(dtPoly) * n(h.polyCount));
  l.detailMeshes = l.links + Align4(sizeof(dtLink) * n(h.maxLinkCount));
  l.detailVerts = l.detailMeshes + Align4(sizeof(dtPolyDetail) * n(h.detailMeshCount));
  l.detailTris = l.detailVerts + Align4(sizeof(float) * 3 * n(h.detailVertCount));
  l.bvTree = l.detailTris + Align4(4 * n(h.detailTriCount));
  l.offMeshCons = l.bvTree + Align4(sizeof(dtBVNode) * n(h.bvNodeCount));
  l.end = l.offMeshCons + Align4(sizeof(dtOffMeshConnection) * n(h.offMeshConCount));
  return l;
}

template <class T>
T Read(const unsigned char* data, size_t offset, size_t index) {
  T t;
  // Copying out works at any alignment, which a cast pointer would not.
  std::memcpy(&t, data + offset + index * sizeof(T), sizeof(T));
  return t;
}

}  // namespace

std::string TileFault(const unsigned char* data, size_t size, size_t linkCount) {
  if (size < sizeof(dtMeshHeader)) return "shorter than a tile header";
  const auto h = Read<dtMeshHeader>(data, 0, 0);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
    return "not a tile of this Detour";
  // About 16.7 million, low enough that the sums in LayoutOf stay far from overflowing a 64-bit
  // size_t.
  constexpr int kMaxCount = 1 << 24;
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                    h.detailTriCount, h.bvNodeCount, h.offMeshConCount})
    if (count < 0 || count > kMaxCount) return "a count out of range";
  const Layout l = LayoutOf(h);
  // From here on, any index below its part's count lies inside the data.
  if (l.end != size) return "its parts do not fill it";
  // The detail loop below reads polygon i for detail mesh i, so there may not be more detail
  // meshes than polygons.
  if (h.detailMeshCount > h.polyCount || h.offMeshConCount > h.polyCount || h.offMeshBase < 0 ||
      h.offMeshBase > h.polyCount)
    return "its counts do not agree";

  const auto polys = static_cast<size_t>(h.polyCount);
  for (size_t i = 0; i < polys; ++i) {
    const auto p = Read<dtPoly>(data, l.polys, i);
    // Comes before the corner loop, which would otherwise run past the fixed arrays in dtPoly.
    if (p.vertCount > DT_VERTS_PER_POLYGON) return "a polygon with too many corners";
    for (int j = 0; j < p.vertCount; ++j) {
      if (p.verts[j] >= h.vertCount) return "a polygon corner out of range";
      const unsigned short nei = p.neis[j];
      // Neighbours are numbered from 1, with 0 for none, hence > and not >=: among 10 polygons, 10
      // names the last.
      if (!(nei & DT_EXT_LINK) && nei > h.polyCount) return "a polygon neighbour out of range";
    }
    if (p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION && p.vertCount != 2)
      return "a link polygon without two ends";
  }
  for (size_t i = 0; i < static_cast<size_t>(h.detailMeshCount); ++i) {
    const auto d = Read<dtPolyDetail>(data, l.detailMeshes, i);
    const auto p = Read<dtPoly>(data, l.polys, i);
    if (size_t{d.vertBase} + d.vertCount > static_cast<size_t>(h.detailVertCount) ||
        size_t{d.triBase} + d.triCount > static_cast<size_t>(h.detailTriCount))
      return "a detail mesh out of range";
    for (size_t t = 0; t < d.triCount; ++t)
      for (size_t k = 0; k < 3; ++k)
        if (data[l.detailTris + (d.triBase + t) * 4 + k] >= p.vertCount + d.vertCount)
          return "a detail triangle corner out of range";
  }
  const auto nodes = static_cast<long long>(h.bvNodeCount);
  for (long long i = 0; i < nodes; ++i) {
    const auto node = Read<dtBVNode>(data, l.bvTree, static_cast<size_t>(i));
    // A leaf holds a polygon index; a negative value is how far to skip ahead. Among 7 nodes, node
    // 3 holding -4 leads to 7, just past the last, which is a valid end; -5 is refused.
    if (node.i >= 0 ? node.i >= h.polyCount : i - node.i > nodes)
      return "a bounding volume node out of range";
  }
  for (size_t i = 0; i < static_cast<size_t>(h.offMeshConCount); ++i) {
    const auto con = Read<dtOffMeshConnection>(data, l.offMeshCons, i);
    // userId must be below the number of declared links: with 3 of them, 0 to 2 pass.
    if (con.poly >= h.polyCount || con.userId >= linkCount) return "a link out of range";
  }
  return {};
}

}  // namespace outbreak
