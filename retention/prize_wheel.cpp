#include "retention/prize_wheel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/effects/easing.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "profile/prefs_keys.h"
#include "retention/screen_transition.h"

namespace outbreak {

namespace {

struct Sector {
  const char* name;
  float stripX;
};

constexpr std::array<Sector, 3> kSectors = {{
    {"Gold1", -6574.0f},
    {"Fuel1", -9862.0f},
    {"Gold2", -10634.0f},
}};
constexpr int kGold1 = 0, kFuel1 = 1, kGold2 = 2;

// Places the strip at local x; its rectangle moves with it, as the window lays widgets out by
// their rectangles.
void SetLocalX(SceneObject& target, float localX) {
  target.transform.localPosition.x = localX;
  if (RectTransform* rect = target.GetComponent<RectTransform>()) rect->anchoredPosition.x = localX;
}

// The sector whose prize waits to be claimed, or -1.
int WaitingSector() {
  const int stored = Prefs::GetInt(keys::SpinToClaim);
  return stored >= 1 && stored <= static_cast<int>(kSectors.size()) ? stored - 1 : -1;
}

}  // namespace

void PrizeWheel::OnEnable() {
  turning_ = false;  // a slide cut short by the panel's closing ended there
  if (wheel) wheel->angle = 0;
  if (!layout) return;
  layout->transform.localPosition = Vec3(kStripStartX, kStripStartY, 0.0f);
  if (RectTransform* rect = layout->GetComponent<RectTransform>())
    rect->anchoredPosition = Vec2(kStripStartX, kStripStartY);
}

void PrizeWheel::OnFrame() {
  SetSpinClickable(CanSpin());
}

bool PrizeWheel::CanSpin() const {
  return WaitingSector() < 0;
}

void PrizeWheel::SetSpinClickable(bool clickable) {
  if (!spinbtn) return;
  if (Button* button = spinbtn->GetComponent<Button>()) button->interactable = clickable;
}

void PrizeWheel::SpinWheel() {
  SetSpinClickable(false);
  if (!CanSpin()) return;
  int c = Prefs::GetInt(keys::spin);
  // Past the cycle (or damaged) starts the cycle over.
  if (c > 2 || c < 0) {
    Prefs::SetInt(keys::spin, 0);
    c = 0;
  }
  const Sector& sector = kSectors[static_cast<size_t>(c)];
  Log::Write(sector.name);
  x = sector.stripX;
  ShowPrizePanel(c);
  Prefs::SetInt(keys::spin, c + 1);
  Prefs::SetInt(keys::SpinToClaim, c + 1);
  AfterSpin();
  float toAngle = wheel ? wheel->angle : 0;
  if (wheel && !wheel->TurnToRestOn(sector.name, wheel->angle, kWheelTurns, &toAngle))
    Log::Write(std::string("the wheel has no slice called ") + sector.name);
  StartSequence(Slide(toAngle));
}

void PrizeWheel::ShowPrizePanel(int sector) {
  const std::array<const Ref<SceneObject>*, 3> panels = {&gold1Panal, &MoneyPanal, &gold2Panal};
  for (size_t i = 0; i < panels.size(); ++i)
    if (i != static_cast<size_t>(sector)) SetActive(*panels[i], false);
  ScreenTransition::BringIn(*panels[static_cast<size_t>(sector)]);
}

void PrizeWheel::OfferWaitingPrize() {
  const int sector = WaitingSector();
  if (sector < 0) return;
  ShowPrizePanel(sector);
  // A wheel still turning to that prize is left to come to rest on its own.
  if (!turning_) RestWheelOn(sector);
  ScreenTransition::BringIn(GetPanalInBonus);
}

void PrizeWheel::RestWheelOn(int sector) {
  float turn = 0;
  if (wheel && wheel->TurnToRestOn(kSectors[static_cast<size_t>(sector)].name, 0, 0, &turn))
    wheel->angle = turn;
}

bool PrizeWheel::ClaimPrize(int sector) {
  if (WaitingSector() != sector) return false;
  Prefs::SetInt(keys::SpinToClaim, 0);
  if (sector == kFuel1)
    PayCash(kCashPrize);
  else
    PayGold(sector == kGold1 ? kSmallGold : kBigGold);
  return true;
}

// The strip slides with the back curve (past its target and back), the wheel turns with the
// cubic one and slows to rest; both end together, on their targets.
Sequence PrizeWheel::Slide(float toAngle) {
  const float fromX = layout ? layout->transform.localPosition.x : x;
  const float fromAngle = wheel ? wheel->angle : toAngle;
  int under = wheel ? wheel->SegmentUnderPointer() : -1;
  turning_ = true;
  for (float elapsed = 0; elapsed < kSlideSeconds;) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    const float t = std::min(elapsed / kSlideSeconds, 1.0f);
    if (layout) SetLocalX(*layout, fromX + (x - fromX) * Ease(EaseType::easeOutBack, t));
    if (!wheel) continue;
    wheel->angle = t < 1 ? fromAngle + (toAngle - fromAngle) * Ease(EaseType::easeOutCubic, t) : toAngle;
    if (const int now = wheel->SegmentUnderPointer(); now != under) {
      under = now;
      if (tick) tick->PlayOneShot(tick->clip);
    }
  }
  if (layout) SetLocalX(*layout, x);
  if (wheel) wheel->angle = toAngle;
  turning_ = false;
  OpenPanal();
}

void PrizeWheel::OpenPanal() {
  CallLater("waitForpanal", kClaimPanelDelay);
}

void PrizeWheel::waitForpanal() {
  ScreenTransition::BringIn(GetPanalInBonus);
}

void PrizeWheel::Claim1Gold() {
  if (ClaimPrize(kGold1)) AfterClaim();
}

void PrizeWheel::Clam1Fuel() {
  if (ClaimPrize(kFuel1)) AfterClaim();
}

void PrizeWheel::Claim2Gold() {
  if (ClaimPrize(kGold2)) AfterClaim();
}

void PrizeWheel::PayGold(int amount) {
  Prefs::AddInt(keys::Gold, amount);
}
void PrizeWheel::PayCash(int amount) {
  Prefs::AddInt(keys::Cash, amount);
}

}  // namespace outbreak
