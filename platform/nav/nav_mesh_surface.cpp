/*
 * Owns a level's mesh and lends it to the current NavWorld as a plain pointer. Enabling builds the
 * mesh or hands over the one already there, and disabling withdraws it. A changed source only sets
 * a mark, which OnAfterFrame turns into a single rebuild, however many sources changed, before it
 * steps the crowd.
 */
#include "platform/nav/nav_mesh_surface.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/nav/nav_collect.h"
#include "platform/nav/nav_world.h"

namespace outbreak {

void NavMeshSurface::Describe(Reflect<NavMeshSurface>& r) {
  r.about("The navigation mesh of a level, on its root: built the first time the root is switched "
          "on, from the NavMeshSource boxes and OffMeshLink links under it, and handed to the "
          "running NavWorld while the surface is enabled");
  r.field("agentRadius", &NavMeshSurface::agentRadius,
          "the radius of the agents the mesh is built for");
  r.field("agentHeight", &NavMeshSurface::agentHeight,
          "the height of the agents the mesh is built for");
  r.field("maxClimb", &NavMeshSurface::maxClimb, "the highest step an agent walks up");
  r.field("maxSlope", &NavMeshSurface::maxSlope, "degrees");
  r.field("cellSize", &NavMeshSurface::cellSize,
          "the width of a cell of the build grid, in metres");
  r.field("cellHeight", &NavMeshSurface::cellHeight,
          "the height of a cell of the build grid, in metres");
  r.call("Build", &NavMeshSurface::Build);
}
OUTBREAK_COMPONENT(NavMeshSurface)

bool NavMeshSurface::Build() {
  NavGeometry geometry;
  CollectNavGeometry(object(), geometry);
  std::string error;
  auto built = BuildNavMesh(
      geometry, {agentRadius, agentHeight, maxClimb, maxSlope, cellSize, cellHeight}, &error);
  if (!built) {
    Log::Write("NavMeshSurface on " + object().Path() + ": " + error);
    return false;
  }
  // The world moves to the new mesh before the old one goes.
  NavWorld* world = NavWorld::Current();
  // A surface that is disabled and not in use only stores its new mesh; OnEnable hands it over
  // later.
  if (world && (InUse() || isActiveAndEnabled())) world->SetMesh(built.get());
  mesh_ = std::move(built);
  builtInFrame_ = engine().time().frame;
  return true;
}

void NavMeshSurface::SourcesChanged() {
  // Without a mesh nothing is marked, so after a failed first build only a direct Build or another
  // enabling tries again.
  if (mesh_ && engine().time().frame != builtInFrame_) stale_ = true;
}

void NavMeshSurface::OnEnable() {
  NavWorld* world = NavWorld::Current();
  if (!world) {
    Log::Write("NavMeshSurface on " + object().Path() + ": there is no navigation world");
    return;
  }
  if (!mesh_)
    Build();
  else
    world->SetMesh(mesh_.get());
}

void NavMeshSurface::OnDisable() {
  // Another surface may have set its own mesh since, and that one must stay.
  if (InUse()) NavWorld::Current()->SetMesh(nullptr);
}

void NavMeshSurface::OnAfterFrame() {
  if (stale_ && isActiveAndEnabled()) {
    // Cleared before the build, so that a failing one is logged once and not repeated every frame.
    stale_ = false;
    Build();
  }
  if (InUse()) NavWorld::Current()->Update(engine().time().delta);
}

bool NavMeshSurface::InUse() const {
  NavWorld* world = NavWorld::Current();
  // The test of mesh_ matters: without it, a surface with no mesh would match a world with none.
  return world && mesh_ && world->mesh() == mesh_.get();
}

}  // namespace outbreak
