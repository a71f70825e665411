#pragma once
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

enum class ModelShape { Box, Sphere, Capsule };

// The look of an object: a mesh of the client's library named by `mesh` (a character, a gun, a
// pickup: an artist's file under assets/models or the game's own), placed at `center` in the
// object's own space at the mesh's own size; or, with no mesh, a primitive of a size around
// `center`, stretched by the object's scale. A capsule stands along Y with `size.y` from cap to
// cap and `size.x` across; a sphere is `size.x` across. Its colour is its object's Renderer
// material. An object with a mesh stands for itself and its children: their colliders (hit zones)
// are not drawn.
class Model : public Component {
 public:
  std::string mesh;
  ModelShape shape = ModelShape::Box;
  Vec3 size{1.0f};
  Vec3 center{0.0f};

  static void Describe(Reflect<Model>& r);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::ModelShape, {"Box", 0}, {"Sphere", 1}, {"Capsule", 2})
