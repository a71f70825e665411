/*
 * Checks when buttons and toggles react to a click and what their listeners then hear. Placed
 * builds a widget for each row of kReach, which blocks the click in one way at a time, and the
 * tests compare the result of Click with the calls that arrived. Listeners come in two forms,
 * scene-data entries that land in heard and functions added by code, and both must agree.
 */
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/widget_fixture.h"

namespace outbreak {
namespace {

using PressTest = WidgetTest;

// Each case builds its own widget: Panel/Widget, with the reach of the row.
template <class W>
W& Placed(Engine& engine, const Reach& reach) {
  // Each call makes a new panel, so a parent switched off for one row can't affect the next.
  SceneObject& panel = engine.CreateObject("Panel");
  W& widget = engine.CreateObject("Widget", &panel).AddComponent<W>();
  widget.interactable = reach.interactable;
  widget.SetEnabled(reach.enabled);
  panel.SetActive(reach.parentActive);
  return widget;
}

TEST_F(PressTest, ButtonFiresOnlyWhenThePlayerCanReachIt) {
  for (const Reach& reach : kReach) {
    SCOPED_TRACE(reach.name);
    // The recorder is shared by all rows, so it is emptied before each.
    heard.calls.clear();
    Button& button = Placed<Button>(engine, reach);
    button.onClick.calls = {Entry("Plain")};
    int byCode = 0;
    // Refers to a local of this round, so the button must not be clicked after the round ends.
    button.onClick.AddListener([&] { ++byCode; });

    EXPECT_EQ(button.Click(), reach.reacts);
    EXPECT_EQ(heard.calls.size(), reach.reacts ? 1u : 0u);
    EXPECT_EQ(byCode, reach.reacts ? 1 : 0);
  }
}

TEST_F(PressTest, ToggleClickFlipsOnlyWhenThePlayerCanReachIt) {
  for (const Reach& reach : kReach) {
    SCOPED_TRACE(reach.name);
    heard.calls.clear();
    Toggle& toggle = Placed<Toggle>(engine, reach);
    toggle.onValueChanged.calls = {Entry("Flag")};

    EXPECT_EQ(toggle.Click(), reach.reacts);
    // A new toggle is off, so a click that works leaves it on and a blocked one leaves it off;
    // both equal reacts.
    EXPECT_EQ(toggle.isOn(), reach.reacts);
    EXPECT_EQ(heard.calls, reach.reacts ? std::vector<std::string>{"Flag(true)"}
                                        : std::vector<std::string>{});
  }
}

TEST_F(PressTest, ToggleListenersHearChangesOnlyWithTheNewState) {
  Toggle& toggle = engine.CreateObject("ambientSound").AddComponent<Toggle>();
  // The first entry gets the toggle's state; the last carries a fixed false and reports that even
  // when the toggle turns on.
  toggle.onValueChanged.calls = {Entry("Flag"), Entry("Plain"), Entry("Flag", Value(false))};
  int byCode = 0;
  toggle.onValueChanged.AddListener([&] { ++byCode; });

  toggle.SetIsOn(true);
  // Already on, so this is no change: three calls make two changes, each heard by three entries.
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"Flag(true)", "Plain", "Flag(false)",
                                                   "Flag(false)", "Plain", "Flag(false)"}))
      << "an entry with its own argument keeps it";
  EXPECT_EQ(byCode, 2);

  // Turns the toggle on without calling listeners, so byCode stays at 2.
  ASSERT_TRUE(SetField(toggle, "isOn", Value(true)));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(byCode, 2) << "scene data and the driver's field writes are quiet";
}

}  // namespace
}  // namespace outbreak
