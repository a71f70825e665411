/*
 * Shows the like question whenever the screen is enabled; the rate button stores the choice, opens
 * the store page and switches the screen's own object off.
 */
#include "retention/rate_us.h"

#include "platform/services/web_links.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {

void RateUs::OnEnable() {
  // Both objects are set on each enabling, so a reopened screen starts from the like question
  // whichever one was showing when it closed.
  if (likeScreen) likeScreen->SetActive(true);
  if (rateScreen) rateScreen->SetActive(false);
}

// The choice is stored first: a store page that cannot open still counts as rated.
void RateUs::RateUsButton() {
  SetRatePref();
  WebLinks::Open(WebLinks::StorePage(LinkSettings::Current().applicationId));
  object().SetActive(false);
}

void RateUs::SetRatePref() {
  Prefs::SetInt(keys::RateGame, kRated);
}

void RateUs::Describe(Reflect<RateUs>& r) {
  r.about("The rate screen: it opens the game's page on the store");
  r.field("likeScreen", &RateUs::likeScreen, "asks whether the player likes the game");
  r.field("rateScreen", &RateUs::rateScreen, "asks the player to rate it");
  r.call("RateUsButton", &RateUs::RateUsButton);
  r.call("SetRatePref", &RateUs::SetRatePref);
}

OUTBREAK_COMPONENT(RateUs)

}  // namespace outbreak
