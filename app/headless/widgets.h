#pragma once
// The player's hand on the UI, by field names rather than C++ types, so that any widget class of
// these shapes works:
//   button       a click list `onClick` and a flag `interactable`
//   toggle       a flag `isOn` and a click list `onValueChanged`
//   input field  a text `text`, click lists `onValueChanged` and `onEndEdit`, and optionally an int
//                `characterLimit` (0: no limit)
// The place is the widget itself, a reference to it, or an object carrying one. Only a widget the
// player could reach reacts: enabled, on an active object and, where it has the flag,
// interactable. Any other is a failure of the script's line rather than a quiet no-op, because a
// scenario that presses a locked button has the game's state wrong; a scenario that means to
// check the lock expects `interactable` false instead.
#include <string>

#include "app/headless/field_access.h"
#include "app/headless/step_result.h"

namespace outbreak {

// A tap: the press, then the release. A button with a release list `onRelease` hears it.
StepResult Click(const Place& place);
// The finger comes down on the button and stays there, until ReleaseButton lifts it. The release
// reaches the button even if it has since become unreachable.
StepResult PressButton(const Place& place);
StepResult ReleaseButton(const Place& place);
// Sets the state; the listeners hear the new state only if it changed.
StepResult SetToggle(const Place& place, bool on);
// Sets the text, cut to the character limit in whole UTF-8 characters; onValueChanged hears the
// new text if it changed, then onEndEdit hears it as the edit ends.
StepResult TypeText(const Place& place, const std::string& text);

}  // namespace outbreak
