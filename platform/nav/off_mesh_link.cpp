/*
 * Registers a scene component that marks a crossing and turns it, on request, into one world-space
 * NavLink.
 */
#include "platform/nav/off_mesh_link.h"

#include "platform/engine/scene_object.h"

namespace outbreak {

void OffMeshLink::Describe(Reflect<OffMeshLink>& r) {
  r.about("A crossing the mesh cannot walk (a jump over a gap, a drop from a ledge), declared in "
          "the scene for the NavMeshSurface above it: from the object `start` to the object "
          "`end`, or, where one is not set, from `startPoint` / `endPoint` in this object's own "
          "space. `cost` scales the link's length when paths are chosen");
  r.field("start", &OffMeshLink::start, "the object at its near end");
  r.field("end", &OffMeshLink::end, "the object at its far end");
  r.field("startPoint", &OffMeshLink::startPoint, "its near end, when no object is given");
  r.field("endPoint", &OffMeshLink::endPoint, "its far end, when no object is given");
  r.field("bidirectional", &OffMeshLink::bidirectional, "whether agents cross it both ways");
  r.field("cost", &OffMeshLink::cost, "how much dearer than walking a path across it counts");
}
OUTBREAK_COMPONENT(OffMeshLink)

NavLink OffMeshLink::WorldLink() const {
  // Each end is resolved on its own, so an object at one end can be paired with a local point at
  // the other. A point left at zero lands on this object's own position, while a set object wins
  // over its point even when both are filled in.
  const Vec3 from = start ? start->transform.position() : transform().TransformPoint(startPoint);
  const Vec3 to = end ? end->transform.position() : transform().TransformPoint(endPoint);
  // The object's path travels with the link beside its ends.
  return {from, to, bidirectional, cost, object().Path()};
}

}  // namespace outbreak
