#pragma once
// A switch that can activate another object when it comes on, when the player walks in, or when it
// goes off.

#include "platform/engine/engine.h"

namespace outbreak {

enum class EnableObjects { WhenEnabled, Trigger_Enable, WhenDisabled };

class EnableObject : public Component {
 public:
  Ref<SceneObject> Object;
  EnableObjects enableObjects = EnableObjects::WhenEnabled;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<EnableObject>& r);

 private:
  void When(EnableObjects moment);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::EnableObjects, {"WhenEnabled", 0}, {"Trigger_Enable", 1},
              {"WhenDisabled", 2})
