#include "platform/kit/actor_hud.h"

namespace outbreak {

void ActorHUD::Describe(Reflect<ActorHUD>& r) {
  r.about("The heads-up display of the controlled character's actor");
  r.field("Player", &ActorHUD::Player);
}

OUTBREAK_COMPONENT(ActorHUD)

}  // namespace outbreak
