/*
 * Follows the strength of one object's outline between 0 and 1 as it is faded in and out, or
 * switched without a fade.
 */
#include "platform/effects/highlighter_controller.h"

#include <gtest/gtest.h>

#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

class HighlighterTest : public LaunchFixture {
 protected:
  SceneObject& crate = engine.CreateObject("Crate");
  HighlighterController& outline = crate.AddComponent<HighlighterController>();
};

TEST_F(HighlighterTest, ConstantOutlinesFadeOrSwitchAtOnce) {
  Frames(1);
  EXPECT_FALSE(outline.outlined());
  const Color red{1, 0, 0, 1};
  outline.fadeSeconds = 0.5f;
  outline.ConstantOn(red);
  // ConstantOn merely starts the fade; with 0.5 s for the whole way, 0.25 s brings it to a half.
  EXPECT_EQ(outline.intensity(), 0);
  RunFor(0.25);
  EXPECT_NEAR(outline.intensity(), 0.5f, 0.05f);
  RunFor(0.5);
  EXPECT_EQ(outline.intensity(), 1);
  EXPECT_EQ(outline.outlineColor(), red);
  // Going off half way back fades from where it is.
  outline.ConstantOff();
  RunFor(0.25);
  // Half faded out, the outline goes on from 0.5 and does not start again at 0.
  outline.ConstantOn(red);
  EXPECT_NEAR(outline.intensity(), 0.5f, 0.05f);
  outline.ConstantOffImmediate();
  EXPECT_FALSE(outline.outlined());
  outline.ConstantOnImmediate(Color{0, 1, 0, 1});
  EXPECT_EQ(outline.intensity(), 1);
}

}  // namespace
}  // namespace outbreak
