#pragma once
// A point the player reaches once: it hands over to the next object and moves the arrow on.

#include "platform/engine/engine.h"

namespace outbreak {

class EnableDiablePoint : public Component {
 public:
  Ref<SceneObject> bullets;

  void OnTriggerEnter(Collider& other) override;
  // Level 13's door opens a little after the player reaches this point.
  void g();

  static void Describe(Reflect<EnableDiablePoint>& r);
};

}  // namespace outbreak
