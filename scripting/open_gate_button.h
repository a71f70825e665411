#pragma once
// A key the player walks over: it is taken, and the door it belongs to opens and lets the player
// by.

#include "platform/engine/engine.h"

namespace outbreak {

class OpenGateButton : public Component {
 public:
  Ref<SceneObject> Key;
  Ref<SceneObject> Door;  // carries a DoorOpen and the collider that bars the way

  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<OpenGateButton>& r);
};

}  // namespace outbreak
