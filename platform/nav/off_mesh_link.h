#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/reflect.h"
#include "platform/nav/nav_geometry.h"

namespace outbreak {

class SceneObject;

// A crossing the mesh cannot walk (a jump over a gap, a drop from a ledge), declared in the
// scene for the NavMeshSurface above it: from the object `start` to the object `end`, or, where
// one is not set, from `startPoint` / `endPoint` in this object's own space. `cost` scales the
// link's length when paths are chosen.
class OffMeshLink : public Component {
 public:
  Ref<SceneObject> start;
  Ref<SceneObject> end;
  Vec3 startPoint{0.0f};
  Vec3 endPoint{0.0f};
  bool bidirectional = true;
  float cost = 1;

  static void Describe(Reflect<OffMeshLink>& r);
  NavLink WorldLink() const;
};

}  // namespace outbreak
