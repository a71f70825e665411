/*
 * Tests a panel that slides out of view and back when its animator receives the Closing and
 * Opening triggers. The fixture gives the panel its place, offset and duration before the first
 * frame, then tests fire triggers and follow anchoredPosition frame by frame. They check that it
 * moves without jumps, rests exactly at either end, turns back midway and obeys game time.
 */
#include "platform/kit/panel_slide.h"

#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class PanelSlideTest : public LaunchFixture {
 protected:
  static constexpr float kSeconds = 0.4f;
  static constexpr float kOffset = -420;
  const Vec2 shown{10, 20};
  const Vec2 hidden{10 + kOffset, 20};

  SceneObject& panel = engine.CreateObject("Map");
  RectTransform& rect = panel.AddComponent<RectTransform>();
  Animator& animator = panel.AddComponent<Animator>();
  PanelSlide& slide = panel.AddComponent<PanelSlide>();

  PanelSlideTest() {
    rect.anchoredPosition = shown;
    slide.hiddenOffset = {kOffset, 0};
    slide.seconds = kSeconds;
    Frames(1);
  }

  // The panel's x at every frame for `seconds`.
  std::vector<float> Track(double seconds) {
    std::vector<float> xs;
    for (double t = 0; t < seconds; t += kFrame) {
      Frames(1);
      xs.push_back(rect.anchoredPosition.x);
    }
    return xs;
  }

  // No frame moves the panel further than the eased slide's fastest step (1.5 times the even pace).
  static void ExpectSmooth(float from, const std::vector<float>& xs, const char* what) {
    // For this slide the limit is 1.5 × 420 / 0.4 = 1575 units a second, times one frame, plus a
    // little for rounding.
    const float fastest = 1.5f * std::abs(kOffset) * kFrame / kSeconds + 1e-3f;
    for (float x : xs) {
      EXPECT_LE(std::abs(x - from), fastest) << what;
      // Each position is measured against the one before; the caller's `from` serves just for the
      // first step.
      from = x;
    }
  }
};

TEST_F(PanelSlideTest, SlidesAwayAndBackAndRestsExactlyInPlace) {
  animator.SetTrigger("Closing");
  // Runs 0.1 s past the slide's end, so the panel must also have come to rest.
  const std::vector<float> away = Track(kSeconds + 0.1);
  ExpectSmooth(shown.x, away, "sliding away");
  EXPECT_EQ(rect.anchoredPosition, hidden);
  EXPECT_EQ(slide.hiddenShare(), 1);

  animator.SetTrigger("Opening");
  const std::vector<float> back = Track(kSeconds + 0.1);
  ExpectSmooth(hidden.x, back, "sliding back");
  EXPECT_EQ(rect.anchoredPosition, shown);
}

TEST_F(PanelSlideTest, ATriggerMidSlideTurnsItBackFromWhereItIs) {
  animator.SetTrigger("Closing");
  const std::vector<float> away = Track(kSeconds / 2);
  const float turnedAt = away.back();
  // Half way is x = -200; anything between -360 and -40 counts as mid-slide, which keeps the turn
  // well away from both ends.
  ASSERT_LT(turnedAt, shown.x - 50);
  ASSERT_GT(turnedAt, hidden.x + 50);

  animator.SetTrigger("Opening");
  const std::vector<float> back = Track(kSeconds);
  ExpectSmooth(turnedAt, back, "turning back");
  EXPECT_GT(back.front(), turnedAt) << "it heads back at once";
  EXPECT_EQ(rect.anchoredPosition, shown);
  // Back from half way takes half a slide.
  EXPECT_EQ(back[static_cast<size_t>(std::ceil(kSeconds / 2 / kFrame))], shown.x);
}

TEST_F(PanelSlideTest, OnlyItsOwnTriggersMoveItAndAPausedGameHoldsIt) {
  animator.SetTrigger("Opening");
  animator.SetTrigger("Shake");
  Frames(10);
  EXPECT_EQ(rect.anchoredPosition, shown)
      << "a shown panel told to show or to do another thing stays";

  engine.time().timeScale = kPausedTimeScale;
  animator.SetTrigger("Closing");
  RunFor(1);
  EXPECT_NEAR(rect.anchoredPosition.x, shown.x, 0.01f);
  engine.time().timeScale = 1;
  // The trigger given during the pause is kept, and the slide runs its full length once time does.
  RunFor(kSeconds + 0.05);
  EXPECT_EQ(rect.anchoredPosition, hidden);

  // Both are set with no frame between them. Had the first one started a slide, the panel would
  // have left its hidden place.
  animator.SetTrigger("Opening");
  animator.SetTrigger("Closing");
  Frames(5);
  EXPECT_EQ(rect.anchoredPosition, hidden) << "the last trigger of a frame wins";
}

}  // namespace
}  // namespace outbreak
