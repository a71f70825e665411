#pragma once
// A point of level 18 that hands over to the next one when the player reaches it.

#include "platform/engine/engine.h"

namespace outbreak {

class level19Controller : public Component {
 public:
  int totalEnemes = 0;  // live enemies, refreshed every frame
  Ref<SceneObject> NextPoint;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<level19Controller>& r);

 private:
  bool lastEnemyPending_ = true;  // cleared when one enemy is left; nothing else reads it
};

}  // namespace outbreak
