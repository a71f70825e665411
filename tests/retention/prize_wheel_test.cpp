/*
 * Spins two kinds of prize wheel, claims their prizes and slides a panel in, checking stored
 * values and positions after stretches of simulated time. The wheels share two prefs: keys::spin
 * selects the next prize, and keys::SpinToClaim holds the sector + 1 of a won prize until a claim
 * clears it. A waiting prize blocks the next spin, so tests that spin again zero it first. Strip
 * and dial move for five seconds, and the claim panel opens 1.5 s after that.
 */
#include <string>

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/wheel_dial.h"
#include "profile/prefs_keys.h"
#include "retention/daily_spin.h"
#include "retention/screen_transition.h"
#include "retention/spinwheel.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class PrizeWheelTest : public LaunchFixture {
 protected:
  // Builds the same scene for either wheel type. The object is inactive while its references are
  // filled in, so the wheel's first enabling finds them all set.
  template <class T>
  T& AddWheel() {
    SceneObject& object = engine.CreateObject("Wheel");
    object.SetActive(false);
    T& wheel = object.AddComponent<T>();
    wheel.layout = Ref<SceneObject>(&Child(object, "Strip"));
    WheelDial& dial = Child(object, "Dial").AddComponent<WheelDial>();
    // Two rounds make six slices with each prize on two of them: Gold1 on 0 and 3, Fuel1 on 1 and
    // 4, Gold2 on 2 and 5. Tests therefore compare the slice's name, not its index.
    for (int round = 0; round < 2; ++round)
      for (const char* sector : {"Gold1", "Fuel1", "Gold2"}) dial.segments.push_back({sector, "", ""});
    wheel.wheel = Ref<WheelDial>(&dial);
    wheel.gold1Panal = Ref<SceneObject>(&Child(object, "Gold1"));
    wheel.MoneyPanal = Ref<SceneObject>(&Child(object, "Money"));
    wheel.gold2Panal = Ref<SceneObject>(&Child(object, "Gold2"));
    wheel.GetPanalInBonus = Ref<SceneObject>(&Child(object, "Claim"));
    SceneObject& spin = Child(object, "Spin");
    spinButton = &spin.AddComponent<Button>();
    wheel.spinbtn = Ref<SceneObject>(&spin);
    wheel.gold = Ref<Text>(&Child(object, "GoldText").AddComponent<Text>());
    wheel.money = Ref<Text>(&Child(object, "MoneyText").AddComponent<Text>());
    // All start hidden, so a panel found active later was opened by the wheel.
    for (auto* panel :
         {&wheel.gold1Panal, &wheel.MoneyPanal, &wheel.gold2Panal, &wheel.GetPanalInBonus})
      (*panel)->SetActive(false);
    object.SetActive(true);
    Frames(1);
    return wheel;
  }
  SceneObject& Child(SceneObject& parent, const char* name) {
    return engine.CreateObject(name, &parent);
  }
  // Belongs to the wheel added last; each AddWheel call overwrites it.
  Button* spinButton = nullptr;
};

// A stored value outside 0 to 2 starts the cycle over instead of wrapping: 7 gives Gold1 and
// stores 1, where 7 % 3 would have picked Fuel1.
TEST_F(PrizeWheelTest, PrizesComeInAFixedCycleSharedByBothWheels) {
  auto& wheel = AddWheel<spinwheel>();
  const struct {
    int stored;
    const char* sector;
    float stripX;
    int next;
  } cases[] = {
      {0, "Gold1", -6574, 1}, {1, "Fuel1", -9862, 2}, {2, "Gold2", -10634, 3},
      {3, "Gold1", -6574, 1}, {7, "Gold1", -6574, 1}, {-4, "Gold1", -6574, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Prefs::SetInt(keys::spin, c.stored);
    Prefs::SetInt(keys::SpinToClaim, 0);  // the last spin's prize was claimed
    // Called by hand to reopen the wheel. The case before left the dial at 1440 degrees or more,
    // and it has to be back at 0 before the new spin's first frame.
    wheel.OnEnable();
    wheel.FreeSpin();
    wheel.SpinWheel();
    EXPECT_FALSE(spinButton->interactable);
    EXPECT_EQ(wheel.wheel->angle, 0) << "the wheel stands at rest until the spin's first frame";
    EXPECT_TRUE(Logged(c.sector));
    EXPECT_EQ(Prefs::GetInt(keys::spin), c.next);
    EXPECT_EQ(Prefs::GetInt(keys::SpinToClaim), c.next);
    // The prize panel is already chosen when the spin starts; stripX serves here as the key that
    // tells the three prizes apart.
    EXPECT_EQ(wheel.gold1Panal->activeSelf(), c.stripX == -6574);
    EXPECT_EQ(wheel.MoneyPanal->activeSelf(), c.stripX == -9862);
    EXPECT_EQ(wheel.gold2Panal->activeSelf(), c.stripX == -10634);
    RunFor(5.1);
    EXPECT_FLOAT_EQ(wheel.layout->transform.localPosition.x, c.stripX);
    // The wheel has come to rest, whole turns on, with the pointer on a slice of the prize.
    EXPECT_GE(wheel.wheel->angle, PrizeWheel::kWheelTurns * 360.0f);
    EXPECT_EQ(wheel.wheel->segments[static_cast<size_t>(wheel.wheel->SegmentUnderPointer())].name, c.sector);
    EXPECT_FLOAT_EQ(wheel.layout->transform.localPosition.y, 17);
    // Brings the total to 6.7 s, just past the 6.5 s at which the claim panel opens.
    RunFor(1.6);
    EXPECT_TRUE(wheel.GetPanalInBonus->activeSelf());
    // Closed again, or the next case would pass on this case's panel.
    wheel.GetPanalInBonus->SetActive(false);
  }
  // A prize still to claim holds both wheels.
  auto& copy = AddWheel<DailySpin>();
  // SpinToClaim is still 1 from the last case, won on the other wheel, so this spin must leave the
  // stored 1 alone.
  Prefs::SetInt(keys::spin, 1);
  copy.SpinWheel();
  EXPECT_EQ(Prefs::GetInt(keys::spin), 1);
  Prefs::SetInt(keys::SpinToClaim, 0);
  copy.SpinWheel();
  EXPECT_EQ(Prefs::GetInt(keys::spin), 2);
}

// The strip's rectangle moves with it: the window draws widgets from their rectangles.
TEST_F(PrizeWheelTest, TheSlideOvershootsItsTargetAndSettlesOnIt) {
  auto& wheel = AddWheel<spinwheel>();
  RectTransform& rect = wheel.layout->AddComponent<RectTransform>();
  AudioSource& click = wheel.wheel->object().AddComponent<AudioSource>();
  click.clip = "WheelClick";
  wheel.tick = Ref<AudioSource>(&click);
  // The rectangle and the click were added after the wheel was first enabled; enabling it again
  // must bring the start position to the rectangle too.
  wheel.OnEnable();
  EXPECT_FLOAT_EQ(wheel.layout->transform.localPosition.x, -336.75f);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 17.0f);
  wheel.SpinWheel();
  float furthest = 0, turn = 0, lastStep = 0;
  int stillFrames = 0;
  // At 60 frames a second the five-second spin takes 300 frames, which leaves about 20 at rest.
  for (int frame = 0; frame < 320; ++frame) {
    Frames(1);
    // The strip slides towards negative x, so the minimum is its furthest point, and it must pass
    // the target by over 100.
    furthest = std::min(furthest, wheel.layout->transform.localPosition.x);
    const float step = wheel.wheel->angle - turn;
    EXPECT_GE(step, 0) << "the wheel never turns back";
    // Frame 0 has no earlier step to compare with, and the closing frames are left out because the
    // steps shrink towards zero there.
    if (frame > 0 && frame < 290) {
      EXPECT_GT(step, 0) << "frame " << frame;
      EXPECT_LE(step, lastStep + 1e-3) << "the wheel only slows";
    }
    stillFrames += step == 0;
    lastStep = step;
    turn = wheel.wheel->angle;
  }
  // The wheel rests from the frame the strip settles on: the same five seconds.
  EXPECT_NEAR(stillFrames, 320 - 300, 1);
  // Four whole turns of six slices: the pointer clicks once for each of the 24 that passed it.
  const auto& lines = Log::Lines();
  // The dial starts at 0 and Gold1 rests at 0, so no part turn adds clicks to the four whole ones.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "audio: one-shot \"WheelClick\" on /Wheel/Dial"), 24);
  EXPECT_LT(furthest, -6574.0f - 100.0f);
  EXPECT_FLOAT_EQ(wheel.layout->transform.localPosition.x, -6574.0f);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -6574.0f);
  EXPECT_FALSE(wheel.GetPanalInBonus->activeSelf());  // 1.5 s after the slide, not before
}

// A claim pays when its own prize is waiting. With 2 stored, both gold claims do nothing and
// Clam1Fuel adds 750 cash and clears the value, so the second pass pays nothing. The values 0 and
// 9 match no claim.
TEST_F(PrizeWheelTest, EachSpinPaysOnceAndOnlyThroughItsOwnClaim) {
  auto& wheel = AddWheel<spinwheel>();
  auto& copy = AddWheel<DailySpin>();
  const struct {
    int waiting;  // SpinToClaim: the sector + 1 of the prize still to claim
    int gold, cash;
  } cases[] = {{1, 1, 0}, {2, 0, 750}, {3, 2, 0}, {0, 0, 0}, {9, 0, 0}};
  for (PrizeWheel* each : {static_cast<PrizeWheel*>(&wheel), static_cast<PrizeWheel*>(&copy)}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.waiting);
      Prefs::SetInt(keys::Gold, 5);
      Prefs::SetInt(keys::Cash, 1000);
      Prefs::SetInt(keys::SpinToClaim, c.waiting);
      for (int twice = 0; twice < 2; ++twice) {
        each->Claim1Gold();
        each->Claim2Gold();
        each->Clam1Fuel();
      }
      EXPECT_EQ(Prefs::GetInt(keys::Gold), 5 + c.gold);
      EXPECT_EQ(Prefs::GetInt(keys::Cash), 1000 + c.cash);
      if (c.gold + c.cash > 0) {
        EXPECT_EQ(Prefs::GetInt(keys::SpinToClaim), 0);
      }
    }
  }
  // The wheel with prices shows the new balance, the copy never does.
  Prefs::SetInt(keys::SpinToClaim, 2);
  // Cash is still 1000 from the last case, so the label must read 1750.
  wheel.Clam1Fuel();
  EXPECT_EQ(wheel.money->text, "1750");
  EXPECT_EQ(copy.gold->text, "");
  // Only 647 below the largest int: adding 750 would overflow, so the balance has to stop at
  // 2147483647.
  Prefs::SetInt(keys::Cash, 2147483000);
  Prefs::SetInt(keys::SpinToClaim, 2);
  wheel.Clam1Fuel();
  EXPECT_EQ(Prefs::GetInt(keys::Cash), 2147483647);
}

// Opened again with a prize still to claim, the wheel stands on that prize beside its claim, or
// turns on to it when its spin has not ended.
TEST_F(PrizeWheelTest, AWheelOpenedWithAPrizeToClaimRestsOnThatPrize) {
  auto& wheel = AddWheel<spinwheel>();
  const struct {
    int waiting;
    const char* sector;
  } cases[] = {{1, "Gold1"}, {2, "Fuel1"}, {3, "Gold2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sector);
    Prefs::SetInt(keys::SpinToClaim, c.waiting);
    wheel.OnEnable();
    // No frame runs between this call and the checks, so the dial and the claim panel must be set
    // at once.
    wheel.WheelSpin();
    EXPECT_EQ(wheel.wheel->segments[static_cast<size_t>(wheel.wheel->SegmentUnderPointer())].name, c.sector);
    EXPECT_TRUE(wheel.GetPanalInBonus->activeSelf());
    wheel.GetPanalInBonus->SetActive(false);
  }
  // Opened again in the middle of a spin, the wheel turns on to its rest.
  Prefs::SetInt(keys::SpinToClaim, 0);
  Prefs::SetInt(keys::spin, 1);
  wheel.OnEnable();
  wheel.SpinWheel();
  RunFor(1);
  const float turned = wheel.wheel->angle;
  // One second into the spin this must neither move the dial nor jump it to its rest; the
  // remaining 4.1 s complete the turn.
  wheel.WheelSpin();
  EXPECT_EQ(wheel.wheel->angle, turned);
  RunFor(4.1);
  EXPECT_GE(wheel.wheel->angle, PrizeWheel::kWheelTurns * 360.0f);
  EXPECT_EQ(wheel.wheel->segments[static_cast<size_t>(wheel.wheel->SegmentUnderPointer())].name, "Fuel1");
}

TEST_F(PrizeWheelTest, ABroughtInPanelSlidesUpIntoItsPlaceAndIsInPlaceAfterAnInterruption) {
  SceneObject& panel = engine.CreateObject("Panel");
  panel.SetActive(false);
  RectTransform& rect = panel.AddComponent<RectTransform>();
  rect.anchoredPosition = Vec2(0, 100);
  panel.AddComponent<ScreenTransition>();
  ScreenTransition::BringIn(Ref<SceneObject>(&panel));
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -100);
  RunFor(0.1);
  EXPECT_GT(rect.anchoredPosition.y, -100);
  EXPECT_LT(rect.anchoredPosition.y, 100);
  // Interrupted midway, the panel must return to its home at y 100. Were it left where it stood,
  // the next BringIn could take that point for its home.
  panel.SetActive(false);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100);
  ScreenTransition::BringIn(Ref<SceneObject>(&panel));
  RunFor(0.35);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100);
  SceneObject& plain = engine.CreateObject("Plain");
  plain.SetActive(false);
  // Without a ScreenTransition the object is simply activated.
  ScreenTransition::BringIn(Ref<SceneObject>(&plain));
  EXPECT_TRUE(plain.activeSelf());
}

}  // namespace
}  // namespace outbreak
