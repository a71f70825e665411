#pragma once
#include <string>

#include "platform/engine/reflect.h"

namespace outbreak {

// How a model looks: the name of the material the client draws it with. Code swaps it to give
// a gun its tier's finish.
class Renderer : public Component {
 public:
  std::string material;

  static void Describe(Reflect<Renderer>& r);
};

}  // namespace outbreak
