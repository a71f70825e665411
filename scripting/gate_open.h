#pragma once
// The exit gate: in the first two levels it opens and ends the level shortly after, later at once.

#include "platform/engine/engine.h"

namespace outbreak {

class gateOpen : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  static void Describe(Reflect<gateOpen>&) {}
};

}  // namespace outbreak
