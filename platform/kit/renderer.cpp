/*
 * Publishes the material to reflection as a plain name; no lookup or drawing happens here.
 */
#include "platform/kit/renderer.h"

namespace outbreak {

void Renderer::Describe(Reflect<Renderer>& r) {
  r.about("How a model looks: the name of the material the client draws it with");
  r.field("material", &Renderer::material, "the look the object is drawn with, by name");
}

OUTBREAK_COMPONENT(Renderer)

}  // namespace outbreak
