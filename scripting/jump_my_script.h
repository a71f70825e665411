#pragma once
// Makes a zombie jump over the first block it runs into.
#include "platform/engine/engine.h"
#include "platform/kit/animator.h"

namespace outbreak {

class jumpMyScript : public Component {
 public:
  float Distance = 2;            // how far ahead the zombie looks for a block
  Ref<Animator> zombieAnimator;  // the parent's, taken at start

  void OnStart() override;
  void OnFrame() override;

  static void Describe(Reflect<jumpMyScript>& r);

 private:
  bool armed_ = true;
};

}  // namespace outbreak
