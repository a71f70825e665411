#pragma once
// A weapon of the tutorial lying on the ground: touching it at the right step of the tutorial
// teaches that weapon.

#include "platform/engine/engine.h"

namespace outbreak {

enum class Weapons { Grenade, Rifle, Revolver };

class ActivatePropeties : public Component {
 public:
  Weapons ActivateProperty = Weapons::Grenade;

  void OnStart() override;
  void OnCollisionEnter(Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<ActivatePropeties>& r);
};

}  // namespace outbreak

OUTBREAK_ENUM(outbreak::Weapons, {"Grenade", 0}, {"Rifle", 1}, {"Revolver", 2})
