#include "platform/nav/nav_collect.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_text.h"
#include "platform/nav/off_mesh_link.h"

namespace outbreak {

namespace {

// Walks by the objects' own active flags: a surface builds while its object is being switched
// on, before the objects under it read as active in the scene.
void Collect(const SceneObject& o, NavGeometry& out) {
  if (!o.activeSelf()) return;
  for (NavMeshSource* source : o.GetComponents<NavMeshSource>()) {
    if (!source->enabled()) continue;
    const NavBox box = source->WorldBox();
    const bool added =
        source->kind == NavSourceKind::Obstacle ? out.AddObstacleBox(box) : out.AddWalkableBox(box);
    if (!added)
      Log::Write("NavMeshSource on " + o.Path() + ": the box of size " + VecText(box.size) +
                 " at " + VecText(box.center) + " is not usable; left out");
  }
  for (OffMeshLink* link : o.GetComponents<OffMeshLink>())
    if (link->enabled()) out.AddLink(link->WorldLink());
  for (const auto& child : o.children()) Collect(*child, out);
}

}  // namespace

void CollectNavGeometry(const SceneObject& root, NavGeometry& out) {
  Collect(root, out);
}

}  // namespace outbreak
