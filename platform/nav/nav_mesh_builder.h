#pragma once
#include <memory>
#include <string>

#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh.h"

namespace outbreak {

// The agent the mesh is made for and the voxel grid it is sampled on, in metres and degrees.
struct NavBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float maxClimb = 0.4f;
  float maxSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
};

// Builds the mesh with Recast: walkable geometry becomes floor where it is flat enough and has
// room above it, obstacles are never floor and keep the agent radius clear around them. Null,
// and the reason in `error`, when nothing walkable remains or the input cannot be built. A link
// whose ends do not both reach the mesh is left out with a log line naming its source.
std::unique_ptr<NavMesh> BuildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings,
                                      std::string* error);

}  // namespace outbreak
