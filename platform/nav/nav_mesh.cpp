/*
 * Owns a finished Detour mesh: the destructor frees it together with the tile data it holds.
 */
#include "platform/nav/nav_mesh.h"

#include <DetourNavMesh.h>

namespace outbreak {

NavMesh::NavMesh(dtNavMesh* detour, std::vector<Link> links, std::vector<AreaCost> areaCosts)
    : detour_(detour), links_(std::move(links)), areaCosts_(std::move(areaCosts)) {}

NavMesh::~NavMesh() {
  dtFreeNavMesh(detour_);
}

}  // namespace outbreak
