/*
 * Registers an object's look with the reflection system, field by field, and does no drawing
 * itself.
 */
#include "platform/kit/model.h"

namespace outbreak {

void Model::Describe(Reflect<Model>& r) {
  r.about("The look of an object that has no collider to draw (a character, a gun in a hand, a "
          "pickup, an effect): the mesh library's mesh of its name, else a primitive of a size, "
          "around `center` in the object's own space and stretched by its scale");
  // An empty name is the default, so a Model given no data stands for a box of size 1 centred on
  // its object's origin.
  r.field("mesh", &Model::mesh,
          "the mesh library's name for it (a character, gun or prop); empty: the primitive");
  r.field("shape", &Model::shape, "box, sphere, capsule or another primitive");
  r.field("size", &Model::size, "the size of the shape before the object's scale");
  r.field("center", &Model::center, "the middle of the shape, in the object's own space");
}

OUTBREAK_COMPONENT(Model)

}  // namespace outbreak
