#include "retention/spinwheel.h"

#include <string>

#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "retention/screen_transition.h"

namespace outbreak {

namespace {

void Write(const Ref<Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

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
  Write(gold, goldAmount);
  Write(gold1, goldAmount);
  Write(money, cashAmount);
  Write(money1, cashAmount);
}

void spinwheel::Describe(Reflect<spinwheel>& r) {
  DescribeWheel(r);
  r.field("panalSpin", &spinwheel::panalSpin);
  r.field("bonus", &spinwheel::bonus);
  r.call("WheelSpin", &spinwheel::WheelSpin);
  r.call("FreeSpin", &spinwheel::FreeSpin);
  r.call("setPriceAndGold", &spinwheel::setPriceAndGold);
}

OUTBREAK_COMPONENT(spinwheel)

}  // namespace outbreak
