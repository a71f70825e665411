#pragma once
#include "platform/engine/reflect.h"
#include "platform/kit/camera.h"

namespace outbreak {

// The radar and markers around a character, drawn as seen from one camera.
class NavigationHUD : public Component {
 public:
  Ref<outbreak::Camera> Camera;

  static void Describe(Reflect<NavigationHUD>& r);
};

}  // namespace outbreak
