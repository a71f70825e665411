#include "platform/kit/model.h"

namespace outbreak {

void Model::Describe(Reflect<Model>& r) {
  r.field("mesh", &Model::mesh);
  r.field("shape", &Model::shape);
  r.field("size", &Model::size);
  r.field("center", &Model::center);
}

OUTBREAK_COMPONENT(Model)

}  // namespace outbreak
