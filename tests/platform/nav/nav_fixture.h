#pragma once
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/nav_world.h"
#include "platform/nav/off_mesh_link.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak::nav_testing {

// A launch with a navigation world and a level root, "Level", that is built switched off:
// switching it on builds its mesh, as a level load does.
class NavFixture : public LaunchFixture {
 protected:
  NavFixture() {
    level.SetActive(false);
    level.AddComponent<NavMeshSurface>();
  }

  // A box whose top face is at `top`, `size` across in x and z.
  NavMeshSource& Box(NavSourceKind kind, Vec3 top, Vec3 size) {
    SceneObject& o =
        engine.CreateObject(kind == NavSourceKind::Walkable ? "Floor" : "Wall", &level);
    o.transform.localPosition = top - Vec3(0, size.y / 2, 0);
    auto& source = o.AddComponent<NavMeshSource>();
    source.kind = kind;
    source.size = size;
    return source;
  }
  // Floor `width` along x and `depth` along z.
  NavMeshSource& Floor(Vec3 top, float width, float depth) {
    return Box(NavSourceKind::Walkable, top, {width, 0.2f, depth});
  }
  NavMeshSource& Wall(Vec3 bottom, Vec3 size) {
    return Box(NavSourceKind::Obstacle, bottom + Vec3(0, size.y, 0), size);
  }
  OffMeshLink& Link(Vec3 from, Vec3 to, bool bidirectional = true) {
    auto& link = engine.CreateObject("Jump", &level).AddComponent<OffMeshLink>();
    link.startPoint = from;
    link.endPoint = to;
    link.bidirectional = bidirectional;
    return link;
  }
  NavMeshAgent& Agent(Vec3 at, std::string name = "Zombie") {
    SceneObject& o = engine.CreateObject(std::move(name));
    o.transform.localPosition = at;
    return o.AddComponent<NavMeshAgent>();
  }

  NavWorld world;
  SceneObject& level = engine.CreateObject("Level");
};

}  // namespace outbreak::nav_testing
