#include "platform/kit/model.h"

namespace outbreak {

void Model::Describe(Reflect<Model>& r) {
  r.about("The look of an object that has no collider to draw (a gun in a hand, a pickup's gleam, "
          "an effect): a primitive of a size, around `center` in the object's own space and "
          "stretched by its scale");
  r.field("shape", &Model::shape);
  r.field("size", &Model::size);
  r.field("center", &Model::center);
}

OUTBREAK_COMPONENT(Model)

}  // namespace outbreak
