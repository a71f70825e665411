#pragma once
// An item lying about: it shows when its point comes on and goes when the player reaches it.

#include "platform/engine/engine.h"

namespace outbreak {

class PickItem : public Component {
 public:
  Ref<SceneObject> Object;  // shown while the item waits, taken away when the player walks in

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<PickItem>& r);
};

}  // namespace outbreak
