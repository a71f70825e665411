#pragma once
// Puts the grenade lesson away once the player has thrown one.

#include "platform/engine/engine.h"

namespace outbreak {

class offGernadetutorial : public Component {
 public:
  static offGernadetutorial* instance;  // published on creation

  Ref<SceneObject> tutorial;

  void OnCreate() override { instance = this; }
  void OnRemove() override;
  // The grenade lesson is over for good.
  void bombtutorial2();

  static void Describe(Reflect<offGernadetutorial>& r);
  static void ResetClassState() { instance = nullptr; }
};

}  // namespace outbreak
