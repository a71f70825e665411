#pragma once
// The script's finger on the screen: every press of a scenario goes through the game's input
// queue as a pointer press and release at a screen point, on the screen laid out as a player
// would see it now (platform/ui/screen_layout.h), so that a line passes only where a player's
// finger would do the same.
//
// A widget is pressed at the centre of its visible part. When a finger could not reach it the
// line fails, saying why: "/Canvas/Menu/Shop is covered by /Canvas/MenuTutorial/Blocker at (240,
// 493)", "... is off screen", "... has zero size", "... is inactive", "... is not interactable"
// (points in layout units, y down from the top left of a 1080-high screen). A place may name the
// widget's object, its component, or a reference to either.
#include <string>

#include "app/headless/field_access.h"
#include "app/headless/step_result.h"
#include "platform/engine/math.h"

namespace outbreak {

class ScriptSession;

enum class WidgetKind { Button, Toggle, InputField };

// A tap of a button: the press, then the release.
StepResult Click(ScriptSession& session, const Place& place);
// A finger comes down on a button and stays there until ReleaseButton lifts it; the lift
// reaches the button whatever the press did to it meanwhile.
StepResult PressButton(ScriptSession& session, const Place& place);
StepResult ReleaseButton(ScriptSession& session, const Place& place);
// Taps a toggle when it is not in that state already.
StepResult SetToggle(ScriptSession& session, const Place& place, bool on);
// Taps the field, clears what it holds, types the text and ends the edit with Return: the field
// hears the change (if any) and the end of the edit, its character limit cutting the text.
StepResult TypeText(ScriptSession& session, const Place& place, const std::string& text);
// A tap at a point in layout units.
StepResult TapAt(ScriptSession& session, Vec2 units);
// Whether a finger could press the widget now, against what the script expects.
StepResult CheckReach(ScriptSession& session, const Place& place, bool reachable);
// Whether the keys' focus shows on the widget now.
StepResult CheckFocus(ScriptSession& session, const Place& place);

}  // namespace outbreak
