#pragma once
// The transition that brings a panel in: the panel comes on at once and slides up into its
// place over a short time. A panel takes part by carrying this component; one without it simply
// comes on. The slide runs on the panel itself, so a panel switched off mid-way is back in its
// place the next time it shows.
#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace outbreak {

class ScreenTransition : public Component {
 public:
  float seconds = 0.3f;
  float distance = 200;  // how far below its place the panel starts

  void OnCreate() override;
  void OnDisable() override;

  // Activates `panel` and, when it carries a transition, slides it in.
  static void BringIn(const Ref<SceneObject>& panel);

  static void Describe(Reflect<ScreenTransition>& r);

 private:
  Sequence Slide();
  void Place(Vec2 position);

  Vec2 rest_{0.0f};
};

}  // namespace outbreak
