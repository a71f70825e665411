#pragma once
// The bot's finger on the screen: taps go through the game's input queue as a pointer press and
// release at the centre of the visible part of a button, exactly as a player's finger, so a
// hidden, covered or locked button stays out of reach.
#include <string_view>

namespace outbreak {

class Button;
class GameInput;
class SceneObject;

class Finger {
 public:
  // Its own finger number, apart from the window's mouse and the driver's.
  static constexpr int kBotFinger = 300;

  explicit Finger(GameInput& hands) : hands_(hands) {}

  // A tap on the button the object carries. False when there is none or a finger could not
  // reach it now.
  bool Tap(const SceneObject* object);
  bool Tap(const Button* button);

  // The first button in `root`'s subtree a finger could press now whose click list calls `call`.
  Button* ReachableButtonCalling(SceneObject& root, std::string_view call);
  // The first button in `root`'s subtree a finger could press now.
  Button* ReachableButton(SceneObject& root);

 private:
  GameInput& hands_;
};

}  // namespace outbreak
