#pragma once
// The number of enemies left in the level, shown every frame.
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class totalEnemies : public Component {
 public:
  Ref<Text> totalenemis;
  Ref<SceneObject> HIDEARROW;

  void OnStart() override;
  void OnFrame() override;

  static void Describe(Reflect<totalEnemies>& r);
};

}  // namespace outbreak
