#pragma once
// Switches on one checkpoint when a health component reaches its kill target.
#include "platform/engine/engine.h"

namespace outbreak {

class checkpointEnable : public Component {
 public:
  static checkpointEnable* instance;  // published at start

  Ref<SceneObject> checkpoint;

  void OnStart() override { instance = this; }
  void OnRemove() override;
  void EnableCheckpoint();

  static void Describe(Reflect<checkpointEnable>& r);
  static void ResetClassState() { instance = nullptr; }
};

}  // namespace outbreak
