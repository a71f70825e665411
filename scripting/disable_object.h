#pragma once
// A switch that can deactivate another object when it comes on, when the player walks in, or when
// it goes off.

#include "platform/engine/engine.h"

namespace outbreak {

enum class DisableObjects { WhenEnabled, Trigger_Disable, WhenDisabled };

class DisableObject : public Component {
 public:
  Ref<SceneObject> Object;
  outbreak::DisableObjects DisableObjects = outbreak::DisableObjects::WhenEnabled;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<DisableObject>& r);

 private:
  void When(outbreak::DisableObjects moment);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::DisableObjects, {"WhenEnabled", 0}, {"Trigger_Disable", 1},
              {"WhenDisabled", 2})
