#pragma once
// The bot's finger on the on-screen buttons: the same press and release the window and the
// headless driver give a button, so a locked or hidden button stays out of reach.
#include <string_view>

namespace outbreak {

class Button;
class SceneObject;

// A tap on the button the object carries: the press, then the release. False when there is no
// button or the player could not reach it (inactive, disabled or not interactable).
bool Tap(SceneObject* object);
bool Tap(Button* button);

// The first button in `root`'s subtree a player could press now whose click list calls `call`.
Button* ReachableButtonCalling(SceneObject& root, std::string_view call);
// The first button in `root`'s subtree a player could press now.
Button* ReachableButton(SceneObject& root);

}  // namespace outbreak
