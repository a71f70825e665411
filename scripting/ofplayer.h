#pragma once
// Wins the level a few seconds after it comes on: the closing shot of a finale.

#include "platform/engine/engine.h"

namespace outbreak {

class ofplayer : public Component {
 public:
  void OnStart() override;
  void offplayer();

  static void Describe(Reflect<ofplayer>& r);
};

}  // namespace outbreak
