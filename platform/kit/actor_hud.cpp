/*
 * Describes the display's one field to the reflection system and registers the component.
 */
#include "platform/kit/actor_hud.h"

namespace outbreak {

void ActorHUD::Describe(Reflect<ActorHUD>& r) {
  r.about("The heads-up display of the controlled character's actor");
  r.field("Player", &ActorHUD::Player, "the character whose arrows and bars the display shows");
}

OUTBREAK_COMPONENT(ActorHUD)

}  // namespace outbreak
