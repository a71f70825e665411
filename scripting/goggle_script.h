#pragma once
// Night-vision goggles: walking into them switches the night vision on.

#include "platform/engine/engine.h"

namespace outbreak {

class goggleScript : public Component {
 public:
  Ref<SceneObject> nightvision;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<goggleScript>& r);
};

}  // namespace outbreak
