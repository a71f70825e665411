#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_builder.h"

namespace outbreak {

// The navigation mesh of a level, on its root: built the first time the root is switched on,
// from the NavMeshSource boxes and OffMeshLink links under it, and handed to the running
// NavWorld while the surface is enabled. The surface whose mesh is in use steps the world's
// crowd every frame after the frame's game code (OnAfterFrame), in game time.
class NavMeshSurface : public Component {
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float maxClimb = 0.4f;
  float maxSlope = 45;  // degrees
  float cellSize = 0.2f;
  float cellHeight = 0.1f;

  static void Describe(Reflect<NavMeshSurface>& r);

  // Builds the mesh again from what lies under the surface now (after moving obstacles, say).
  // On failure the log says why and the previous mesh stays.
  bool Build();
  const NavMesh* navMesh() const { return mesh_.get(); }
  // A source under the surface was switched on or off: once a mesh is built, it is built again
  // after this frame's game code, before the crowd moves. The sources switched on with the
  // surface itself, in the frame it builds, are in its mesh already.
  void SourcesChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  bool InUse() const;
  std::unique_ptr<NavMesh> mesh_;
  bool stale_ = false;
  int64_t builtInFrame_ = -1;
};

}  // namespace outbreak
