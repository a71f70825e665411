/*
 * Enters an obstacle in the current NavWorld when it is enabled and takes it out when it is
 * disabled; with no world at that moment, it only logs and stays out.
 */
#include "platform/nav/nav_mesh_obstacle.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/nav/nav_world.h"

namespace outbreak {

void NavMeshObstacle::Describe(Reflect<NavMeshObstacle>& r) {
  r.about(
      "A body the crowd of the running NavWorld keeps out of, without moving it: an upright "
      "cylinder standing on its object's position");
  r.field("radius", &NavMeshObstacle::radius,
          "metres round the object that no agent's own radius reaches into");
  r.field("height", &NavMeshObstacle::height,
          "metres up from the object's position; agents above or below it pass");
}
OUTBREAK_COMPONENT(NavMeshObstacle)

void NavMeshObstacle::OnEnable() {
  NavWorld* world = NavWorld::Current();
  if (!world) {
    Log::Write("NavMeshObstacle on " + object().Path() + ": there is no navigation world");
    return;
  }
  world->Join(*this);
}

void NavMeshObstacle::OnDisable() {
  // Null when no world was joined, or when the world was destroyed first and cleared the pointer
  // itself.
  if (world_) world_->Leave(*this);
}

}  // namespace outbreak
