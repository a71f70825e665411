#pragma once
// A free-standing checkpoint: walking into it releases its enemies and fires the level's beat.
#include "platform/engine/engine.h"

namespace outbreak {

class MYCHECKPOINT : public Component {
 public:
  static MYCHECKPOINT* instance;  // published at start

  Ref<SceneObject> ActivateEnemies;

  void OnStart() override;
  void OnRemove() override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<MYCHECKPOINT>& r);
  static void ResetClassState() { instance = nullptr; }
};

}  // namespace outbreak
