#pragma once
// Switches a camera off a few seconds after its level starts.

#include "platform/engine/engine.h"

namespace outbreak {

class off : public Component {
 public:
  Ref<SceneObject> offcamer;

  void OnStart() override;
  void offfff();

  static void Describe(Reflect<off>& r);
};

}  // namespace outbreak
