#pragma once
// A decoration that grows to a size, and if asked keeps pulsing between its sizes.

#include "platform/engine/engine.h"

namespace outbreak {

class PingPongScale : public Component {
 public:
  float xNewScl = 1, yNewScl = 1, zNewScl = 1;
  float scalingtime = 1;
  bool Istrue = false;  // keep pulsing after the first growth

  void OnStart() override;

  static void Describe(Reflect<PingPongScale>& r);
};

}  // namespace outbreak
