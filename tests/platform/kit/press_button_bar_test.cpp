/*
 * Checks the path from a click to a button's own rule: Button calls Press by name on the bar,
 * which runs the OnPress override, which in turn switches the objects in the bar's two lists. The
 * test clicks first without a motor and then with one, and compares which objects are active after
 * each step.
 */
#include <vector>

#include "platform/kit/character_motor.h"
#include "platform/kit/press_button_bar.h"
#include "platform/ui/button.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// A button whose rule, given a motor, shows the second entry of its show list and hides its
// whole hide list.
class TestBar : public PressButtonBar {
 public:
  int presses = 0;
  static void Describe(Reflect<TestBar>& r) { r.base<PressButtonBar>(); }

 protected:
  void OnPress() override {
    ++presses;
    // The press is counted before this return, so the test can tell a rule that ran and did
    // nothing from one that did not run.
    if (!Motor) return;
    SetActiveAt(EnableButton, 1, true);
    SetActiveAt(EnableButton, 7, true);  // past the end of the list: skipped
    SetAllActive(DisableButton, false);
  }
};
OUTBREAK_COMPONENT(TestBar)

class PressButtonBarTest : public LaunchFixture {
 protected:
  SceneObject& Shown(const char* name, bool active) {
    SceneObject& o = engine.CreateObject(name);
    o.SetActive(active);
    return o;
  }

  SceneObject& hint0 = Shown("hint0", false);
  SceneObject& hint1 = Shown("hint1", false);
  SceneObject& pointer = Shown("pointer", true);
  CharacterMotor& motor = engine.CreateObject("player").AddComponent<CharacterMotor>();
  SceneObject& buttonObject = engine.CreateObject("button");
  TestBar& bar = buttonObject.AddComponent<TestBar>();
  Button& button = buttonObject.AddComponent<Button>();

  void SetUp() override {
    bar.EnableButton = {&hint0, &hint1};
    // The empty second entry checks that SetAllActive copes with a list slot that refers to
    // nothing.
    bar.DisableButton = {&pointer, {}};
    button.onClick.calls.push_back({&bar, "Press"});
  }
  // In the order hint0, hint1, pointer. A press with a motor turns {false, false, true} into
  // {false, true, false}: hint0 stays hidden because the rule shows only index 1.
  std::vector<bool> Active() const {
    return {hint0.activeSelf(), hint1.activeSelf(), pointer.activeSelf()};
  }
};

TEST_F(PressButtonBarTest, AClickRunsTheButtonsRuleAndOnlyItChangesTheLists) {
  // Frames pass without a click to show that having the lists filled does not apply them.
  Frames(3);
  EXPECT_EQ(Active(), (std::vector<bool>{false, false, true})) << "nothing moves before a press";
  button.Click();
  EXPECT_EQ(bar.presses, 1);
  EXPECT_EQ(Active(), (std::vector<bool>{false, false, true})) << "the rule wants a motor";

  bar.Motor = &motor;
  button.Click();
  EXPECT_EQ(bar.presses, 2);
  EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace outbreak
