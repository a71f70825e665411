#pragma once
// Draws a map's view from above (UiMap) in its rectangle of the window: the world the frame
// gathered, straight down from over the map's centre, lit by a sun without shadows, on the map's
// own dark ground, cut to what the masks above it show and with everything above the map's
// ceiling cut away. The characters are left to the map's marks.
//
// The world from above changes slowly: it is drawn a few times a second into a picture a margin
// larger than the map, which every frame is put in place shifted by how far the map's centre has
// moved since, so the ground stays under the marks drawn over it.
#include "app/client/mesh_renderer.h"
#include "app/client/render_target.h"
#include "app/client/world_list.h"
#include "app/client/world_renderer.h"

namespace outbreak {

struct UiMap;

class MapDrawer {
 public:
  static constexpr double kSecondsPerPicture = 0.1;

  MapDrawer(WorldRenderer& world, MeshRenderer& meshes) : world_(world), meshes_(meshes) {}

  // Draw calls issued; `now` in seconds, for the pace of the pictures.
  int Draw(const UiMap& map, const WorldList& list, int windowHeight, double now);

 private:
  // The world around `centre`, `size` pixels at the map's scale, into the bound framebuffer.
  int DrawWorld(const UiMap& map, const WorldList& list, Vec3 centre, PixelSize size);

  WorldRenderer& world_;
  MeshRenderer& meshes_;
  WorldList props_;  // the frame's rigid meshes, kept for its storage
  RenderTarget picture_;
  struct Kept {
    Vec3 centre{0.0f};
    float pixelsPerMetre = 0, ceiling = 0;
    PixelSize size;
    double at = -1;
  } kept_;
};

}  // namespace outbreak
