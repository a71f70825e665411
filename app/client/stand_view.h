#pragma once
// Draws a stand's 3D view (a ModelTurntable laid out in the interface) in its rectangle of the
// window: the model's library mesh (its Model's mesh name), turned as the stand turns it, framed
// whole in the rectangle, lit by the sun, over what the interface drew there and cut to what the
// masks above it show. A gun wears its Renderer's material part by part; a character its
// Renderer's colour as its outfit and what it has on (worn_items.h), breathing as it stands.
#include <unordered_map>
#include <vector>

#include "app/client/character_pose.h"
#include "app/client/mesh_renderer.h"
#include "app/client/world_list.h"
#include "app/client/worn_items.h"

namespace outbreak {

class MaterialTable;
class MeshLibrary;
struct UiStand;

class StandView {
 public:
  StandView(MeshLibrary& meshes, const MaterialTable& looks, MeshRenderer& renderer)
      : meshes_(meshes), looks_(looks), renderer_(renderer) {}

  // Draw calls issued; a model with no mesh the library knows draws nothing. `now`: the game's
  // time in seconds, which the characters' idle runs on.
  int Draw(const UiStand& stand, int windowHeight, double now);

 private:
  // What the view must hold of a model turning about its upright axis: how far it reaches out
  // from that axis, and its half height.
  struct Frame {
    Vec3 centre{0.0f};
    float around = 1;
    float halfHeight = 1;
  };
  const Frame& FrameOf(const MeshData& mesh);
  // A character on the stand, posed at `now`, and what it has on.
  void Dress(const SceneObject& model, const MeshData& mesh, MeshInstance m, Color outfit, double now);

  struct Idle {
    CharacterAnimation animation;
    double time = -1;
  };

  MeshLibrary& meshes_;
  const MaterialTable& looks_;
  MeshRenderer& renderer_;
  WorldList list_;
  std::unordered_map<const MeshData*, Frame> frames_;
  std::unordered_map<const SceneObject*, Idle> idles_;
  std::vector<Mat4> globals_, skin_;
  std::vector<WornItem> worn_;
};

}  // namespace outbreak
