// input NAME VALUE
//
// Drives the controlled character as a thumb on its touch controls would: the stick's axes
// ("Horizontal", "Vertical") push a finger held on the shown stick, and the camera's angles
// ("CameraAngle", "CameraPitch", in degrees) are reached by a drag across the shown touch pad.
// The character's buttons ("Fire", "Aim", "Reload", "Jump", "Crouch") hold a finger on the shown
// control that holds that button for a value other than 0 (or true) and lift it for 0 (or
// false). Each fails, naming why, while its control is hidden or covered. A press or release is
// seen in the next frame that runs.
#include "app/headless/driver_commands.h"
#include "app/headless/script_session.h"
#include "app/headless/script_values.h"
#include "platform/engine/engine.h"
#include "platform/input/game_input.h"
#include "platform/kit/third_person_input.h"

namespace outbreak {
namespace {

StepResult Input(DriverCall& call) {
  const Token& name = call.args[0];
  const Token& value = call.args[1];
  if (name.quoted || !ThirdPersonInput::IsInputName(name.text))
    return StepResult::Error("no input is named " + Quoted(name.text));
  float number = 0;
  bool flag = false;
  if (!value.quoted && ParseBool(value.text, &flag))
    number = flag ? 1.0f : 0.0f;
  else if (value.quoted || !ParseFloat(value.text, &number))
    return StepResult::Error("expected a number, true or false for input " + name.text +
                             ", found " + Quoted(value.text));
  const ThirdPersonInput* controlled = ThirdPersonInput::Controlled(call.session.engine());
  // The names and values are checked: what is left is a scene with no one to control.
  if (!controlled)
    return StepResult::Failed(
        "no controlled character: nothing tagged \"Player\" has an enabled ThirdPersonInput");
  GameInput& hands = call.session.input();
  std::string why;
  if (name.text == "Horizontal" || name.text == "Vertical") {
    Vec2 push = hands.stickHeld();
    (name.text == "Vertical" ? push.y : push.x) = number;
    // Letting go of an axis of a stick that has gone from the screen lifts the thumb off it.
    if (!hands.HoldStick(push, &why) && number != 0)
      return StepResult::Failed("the stick cannot be reached: " + why);
    return StepResult::Ok();
  }
  if (name.text == "CameraAngle" || name.text == "CameraPitch") {
    const Vec2 turn = name.text == "CameraAngle" ? Vec2(number - controlled->CameraAngle, 0)
                                                 : Vec2(0, number - controlled->CameraPitch);
    if (turn != Vec2(0.0f) && !hands.TurnCamera(turn, &why))
      return StepResult::Failed("the touch pad cannot be reached: " + why);
    return StepResult::Ok();
  }
  if (!hands.HoldButton(name.text, number != 0, &why))
    return StepResult::Failed("the " + name.text + " control cannot be reached: " + why);
  return StepResult::Ok();
}

// Everything the line does goes through the hands, whose events a recording keeps: the line
// itself is not kept, or a replay would press and turn twice.
[[maybe_unused]] const bool added =
    DriverCommands::Add("input", {2, 2, "input NAME VALUE", Input});

}  // namespace
}  // namespace outbreak
