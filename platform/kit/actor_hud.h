#pragma once
#include "platform/engine/reflect.h"
#include "platform/kit/actor.h"

namespace outbreak {

// The heads-up display of the controlled character's actor.
class ActorHUD : public Component {
 public:
  Ref<Actor> Player;

  static void Describe(Reflect<ActorHUD>& r);
};

}  // namespace outbreak
