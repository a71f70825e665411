#pragma once
// Closes a door behind the player as it leaves the doorway.
#include "platform/engine/engine.h"
#include "platform/kit/animator.h"

namespace outbreak {

class DoorClose : public Component {
 public:
  Ref<SceneObject> Door;

  void OnStart() override;
  void OnTriggerExit(Collider& other) override;

  static void Describe(Reflect<DoorClose>& r);

 private:
  Ref<Animator> animator_;
};

}  // namespace outbreak
