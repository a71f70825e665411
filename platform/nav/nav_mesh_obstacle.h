#pragma once
#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace outbreak {

class NavWorld;

// A body the crowd of the running NavWorld keeps out of, without moving it: an upright cylinder
// of `radius` and `height` standing on its object's position (the player, say, who walks under
// their own control). An agent that ends a step of the crowd closer to it than the two radii is
// moved back out over the mesh, as far as the mesh lets it, never through a wall or off an edge.
// Enemies standing round the player therefore stand at arm's length, not in it.
class NavMeshObstacle : public Component {
 public:
  float radius = 0.5f;
  float height = 2;

  static void Describe(Reflect<NavMeshObstacle>& r);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;
  NavWorld* world_ = nullptr;
};

}  // namespace outbreak
