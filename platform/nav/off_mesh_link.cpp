#include "platform/nav/off_mesh_link.h"

#include "platform/engine/scene_object.h"

namespace outbreak {

void OffMeshLink::Describe(Reflect<OffMeshLink>& r) {
  r.about("A crossing the mesh cannot walk (a jump over a gap, a drop from a ledge), declared in "
          "the scene for the NavMeshSurface above it: from the object `start` to the object "
          "`end`, or, where one is not set, from `startPoint` / `endPoint` in this object's own "
          "space. `cost` scales the link's length when paths are chosen");
  r.field("start", &OffMeshLink::start);
  r.field("end", &OffMeshLink::end);
  r.field("startPoint", &OffMeshLink::startPoint);
  r.field("endPoint", &OffMeshLink::endPoint);
  r.field("bidirectional", &OffMeshLink::bidirectional);
  r.field("cost", &OffMeshLink::cost);
}
OUTBREAK_COMPONENT(OffMeshLink)

NavLink OffMeshLink::WorldLink() const {
  const Vec3 from = start ? start->transform.position() : transform().TransformPoint(startPoint);
  const Vec3 to = end ? end->transform.position() : transform().TransformPoint(endPoint);
  return {from, to, bidirectional, cost, object().Path()};
}

}  // namespace outbreak
