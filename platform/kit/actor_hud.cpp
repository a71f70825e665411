/*
 * Makes the display's link to its actor reachable by name.
 */
#include "platform/kit/actor_hud.h"

namespace outbreak {

void ActorHUD::Describe(Reflect<ActorHUD>& r) {
  r.field("Player", &ActorHUD::Player);
}

OUTBREAK_COMPONENT(ActorHUD)

}  // namespace outbreak
