#pragma once
// Draws a map's view from above (UiMap) in its rectangle of the window: the world the frame
// gathered, straight down from over the map's centre, lit by a sun without shadows, on the map's
// own dark ground, cut to what the masks above it show and with everything above the map's
// ceiling cut away.
#include "app/client/mesh_renderer.h"
#include "app/client/world_list.h"
#include "app/client/world_renderer.h"

namespace outbreak {

struct UiMap;

class MapDrawer {
 public:
  MapDrawer(WorldRenderer& world, MeshRenderer& meshes) : world_(world), meshes_(meshes) {}

  // Draw calls issued.
  int Draw(const UiMap& map, const WorldList& list, int windowHeight);

 private:
  WorldRenderer& world_;
  MeshRenderer& meshes_;
};

}  // namespace outbreak
