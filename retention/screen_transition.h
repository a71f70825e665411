#pragma once
// The transition that brings a panel in: the panel comes on at once and grows from part of its
// size to its full size over a short time, on a timed sequence of the component that asks (so a
// wheel switched off mid-way leaves the panel to the next bring-in, which starts afresh).
#include "platform/engine/engine.h"

namespace outbreak {

class ScreenTransition {
 public:
  static constexpr float kSeconds = 0.3f;
  static constexpr float kStartScale = 0.6f;

  static void BringIn(Component& runner, const Ref<SceneObject>& panel);
};

}  // namespace outbreak
