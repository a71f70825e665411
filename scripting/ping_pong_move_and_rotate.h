#pragma once
// A decoration that bobs back and forth, keeps turning, and grows once to its size.

#include "platform/engine/engine.h"

namespace outbreak {

class PingPongMoveAndRotate : public Component {
 public:
  float xNew = 0, yNew = 0, zNew = 0;
  float xNewRot = 0, yNewRot = 0, zNewRot = 0;
  float xNewScl = 1, yNewScl = 1, zNewScl = 1;
  float movingtime = 1, rotatingtime = 1, scalingtime = 1;

  void OnStart() override;

  static void Describe(Reflect<PingPongMoveAndRotate>& r);
};

}  // namespace outbreak
