#pragma once
// Draws a stand's 3D view (a ModelTurntable laid out in the interface) in its rectangle of the
// window: the model's library mesh (its Model's mesh name), turned as the stand turns it, framed
// whole in the rectangle, lit by the sun, over what the interface drew there and cut to what the
// masks above it show. A character wears its Renderer's colour as its outfit, a gun its finish.
#include <unordered_map>

#include "app/client/mesh_renderer.h"
#include "app/client/world_list.h"

namespace outbreak {

class MaterialTable;
class MeshLibrary;
struct UiStand;

class StandView {
 public:
  StandView(MeshLibrary& meshes, const MaterialTable& looks, MeshRenderer& renderer)
      : meshes_(meshes), looks_(looks), renderer_(renderer) {}

  // Draw calls issued; a model with no mesh the library knows draws nothing.
  int Draw(const UiStand& stand, int windowHeight);

 private:
  struct Frame {
    Vec3 centre{0.0f};
    float radius = 1;
  };
  const Frame& FrameOf(const MeshData& mesh);

  MeshLibrary& meshes_;
  const MaterialTable& looks_;
  MeshRenderer& renderer_;
  WorldList list_;
  std::unordered_map<const MeshData*, Frame> frames_;
};

}  // namespace outbreak
