#pragma once
#include "platform/engine/reflect.h"

namespace outbreak {

// The lens the scene is seen through.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, in degrees

  static void Describe(Reflect<Camera>& r);
};

}  // namespace outbreak
