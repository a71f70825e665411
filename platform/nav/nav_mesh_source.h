#pragma once
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/nav/nav_geometry.h"

namespace outbreak {

enum class NavSourceKind { Walkable = 0, Obstacle = 1 };

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::NavSourceKind, {"Walkable", 0}, {"Obstacle", 1})

namespace outbreak {

// A box of its object that the NavMeshSurface above it builds from: floor to walk on, or an
// obstacle never walked on. `center` and `size` are in the object's own space, so its position,
// rotation and scale place the box in the level. A source switched on or off once the surface
// has its mesh (a gate opening) has the surface build again, so that the way through it opens or
// closes for the walkers too.
class NavMeshSource : public Component {
 public:
  NavSourceKind kind = NavSourceKind::Walkable;
  Vec3 center{0.0f};
  Vec3 size{1.0f};

  static void Describe(Reflect<NavMeshSource>& r);
  NavBox WorldBox() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
};

}  // namespace outbreak
