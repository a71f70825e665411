#pragma once
// Hands a set of positions over to the player a few seconds into the level, so they follow it.

#include "platform/engine/engine.h"

namespace outbreak {

class makechild : public Component {
 public:
  Ref<SceneObject> Positions;  // goes along with the player
  Ref<SceneObject> Player;     // found when the positions are handed over

  void OnStart() override;
  void chalMeraPutt();

  static void Describe(Reflect<makechild>& r);
};

}  // namespace outbreak
