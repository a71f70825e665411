#pragma once
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace outbreak {

enum class ModelShape { Box, Sphere, Capsule };

// The look of an object that has no collider to draw (a gun in a hand, a pickup's gleam, an
// effect): a primitive of a size, around `center` in the object's own space and stretched by its
// scale. A capsule stands along Y with `size.y` from cap to cap and `size.x` across; a sphere is
// `size.x` across. Its colour is its object's Renderer material.
class Model : public Component {
 public:
  ModelShape shape = ModelShape::Box;
  Vec3 size{1.0f};
  Vec3 center{0.0f};

  static void Describe(Reflect<Model>& r);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::ModelShape, {"Box", 0}, {"Sphere", 1}, {"Capsule", 2})
