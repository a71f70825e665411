#pragma once
// Where the keyboard's and the game controller's focus goes on the screen as it is laid out
// (platform/ui/screen_layout.h): among the widgets a finger could press now, so an open dialog
// keeps the focus inside itself and an opaque panel keeps it off the menu behind.
//
// The widgets the keys reach: every shown, uncovered, interactable button, toggle and input field
// (not the touch stick, pad or hold controls, which have keys of their own). Their order for Tab
// is the reading order: rows from the top, left to right within a row, where a widget belongs to
// the row above while its middle lies above that row's first widget's bottom edge.
//
// An arrow moves to the nearest widget that way: first among those beside it in that direction
// (their extents across the move overlap), nearest edge first and then the one most in line;
// when none is beside it, the one with the least gap plus twice its distance off the line, of
// those no more than half as far off the line as ahead (within about 27 degrees of the way).
#include <vector>

namespace outbreak {

class SceneObject;
class ScreenLayout;
struct PlacedObject;

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// The widgets the keys reach, in reading order.
std::vector<const PlacedObject*> FocusTargets(const ScreenLayout& screen);

// Where the focus starts on a screen: the first in reading order that carries a FocusStart, else
// its largest widget (a menu's main button, a dialog's only one), the first in reading order
// among equals; null when the keys reach nothing.
const SceneObject* FirstFocus(const ScreenLayout& screen);

// Where a move takes the focus from `from`: the start of the screen when `from` is not one of its
// widgets, `from` itself when nothing lies that way. Tab and Shift+Tab wrap round.
const SceneObject* MoveFocus(const ScreenLayout& screen, const SceneObject* from, FocusMove move);

// Whether something that stops the pointer lies over the whole screen (a pause screen, a result
// screen, a dialog's shade): the play behind it is out of the player's hands.
bool ScreenCovered(const ScreenLayout& screen);

}  // namespace outbreak
