/*
 * Lists the material name for reflection, so it can be reached as "material".
 */
#include "platform/kit/renderer.h"

namespace outbreak {

void Renderer::Describe(Reflect<Renderer>& r) {
  r.field("material", &Renderer::material);
}

OUTBREAK_COMPONENT(Renderer)

}  // namespace outbreak
