#include "retention/spinwheel.h"

#include <string>

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/screen_transition.h"

namespace outbreak {

void spinwheel::OnEnable() {
  PrizeWheel::OnEnable();
  setPriceAndGold();
}

void spinwheel::OnStart() {
  setPriceAndGold();
}

// A prize left unclaimed (the wheel was closed, the menu loaded again) is offered again.
void spinwheel::WheelSpin() {
  ScreenTransition::BringIn(panalSpin);
  OfferWaitingPrize();
}

// The spin button opens again only when there is a spin to have.
void spinwheel::FreeSpin() {
  SetSpinClickable(CanSpin());
}

bool spinwheel::CanSpin() const {
  return PrizeWheel::CanSpin() && (!bonus || bonus->ready());
}

void spinwheel::AfterSpin() {
  if (bonus) bonus->BounusClick();
}

void spinwheel::setPriceAndGold() {
  const int goldAmount = Prefs::GetInt(keys::Gold);
  const int cashAmount = Prefs::GetInt(keys::Cash);
  SetText(gold, std::to_string(goldAmount));
  SetText(gold1, std::to_string(goldAmount));
  SetText(money, std::to_string(cashAmount));
  SetText(money1, std::to_string(cashAmount));
}

void spinwheel::Describe(Reflect<spinwheel>& r) {
  r.about("The prize wheel of its own panel, with a price display of the player's gold and cash");
  DescribeWheel(r);
  r.field("panalSpin", &spinwheel::panalSpin, "the wheel's panel");
  r.field("bonus", &spinwheel::bonus, "the bonus timer whose bonus a spin is");
  r.call("WheelSpin", &spinwheel::WheelSpin);
  r.call("FreeSpin", &spinwheel::FreeSpin);
  r.call("setPriceAndGold", &spinwheel::setPriceAndGold);
}

OUTBREAK_COMPONENT(spinwheel)

}  // namespace outbreak
