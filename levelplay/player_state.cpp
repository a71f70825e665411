/*
 * Answers the privacy button by playing the click, if one is set, and opening the policy link. The
 * status image is only held and exposed here.
 */
#include "levelplay/player_state.h"

#include "platform/services/web_links.h"

namespace outbreak {

void PlayerState::PrivacyPolicyBtn() {
  if (ButtonSound) ButtonSound->Play();
  // The address is read at each press, not stored.
  WebLinks::Open(LinkSettings::Current().privacyPolicy);
}

void PlayerState::Describe(Reflect<PlayerState>& r) {
  r.about("The player's status image and the privacy-policy button beside it");
  r.field("playerState", &PlayerState::playerState, "the player's status image");
  r.field("ButtonSound", &PlayerState::ButtonSound, "the click sound");
  r.call("PrivacyPolicyBtn", &PlayerState::PrivacyPolicyBtn);
}

OUTBREAK_COMPONENT(PlayerState)

}  // namespace outbreak
