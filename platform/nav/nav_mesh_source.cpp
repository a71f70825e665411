/*
 * Turns a box in its object's space into a world box for the mesh build, and tells the surface
 * above whenever the source is enabled or disabled. A source with no surface above it tells no
 * one.
 */
#include "platform/nav/nav_mesh_source.h"

#include "platform/engine/scene_object.h"
#include "platform/nav/nav_mesh_surface.h"

namespace outbreak {

void NavMeshSource::OnEnable() { Changed(); }
void NavMeshSource::OnDisable() { Changed(); }

void NavMeshSource::Changed() {
  if (auto* surface = object().GetComponentInParent<NavMeshSurface>()) surface->SourcesChanged();
}

void NavMeshSource::Describe(Reflect<NavMeshSource>& r) {
  r.about("A box of its object that the NavMeshSurface above it builds from: floor to walk on, or "
          "an obstacle never walked on. `center` and `size` are in the object's own space, so its "
          "position, rotation and scale place the box in the level");
  r.field("kind", &NavMeshSource::kind, "walkable ground or an obstacle never walked on");
  r.field("center", &NavMeshSource::center, "the middle of the box, in the object's own space");
  r.field("size", &NavMeshSource::size, "the size of the box before the object's scale");
}
OUTBREAK_COMPONENT(NavMeshSource)

NavBox NavMeshSource::WorldBox() const {
  Vec3 scale(1.0f);
  // Scales multiply up the whole parent chain, with signs dropped so that a mirrored object keeps
  // a positive size: a size of 1 scaled by 2 under a parent scaled by -3 comes out as 6.
  for (const SceneObject* o = &object(); o; o = o->parent())
    scale *= glm::abs(o->transform.localScale);
  return {transform().TransformPoint(center), transform().rotation(), size * scale};
}

}  // namespace outbreak
