// input NAME VALUE
//
// Drives the controlled character as its touch controls would: an axis ("Horizontal" and
// "Vertical" of the stick, "CameraAngle" and "CameraPitch" of the camera, in degrees) takes the
// number, and a button ("Fire", "Aim", "Reload", "Jump", "Crouch") is held for a value other than
// 0 (or true) and let go for 0 (or false). A press or release is seen in the next frame that runs.
#include "app/headless/driver_commands.h"
#include "app/headless/script_values.h"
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
  std::string error;
  // The names and values are checked: what is left is a scene with no one to control.
  if (!ThirdPersonInput::SetInput(name.text, number, &error)) return StepResult::Failed(error);
  return StepResult::Ok();
}

[[maybe_unused]] const bool added = DriverCommands::Add("input", {2, 2, "input NAME VALUE", Input, true});

}  // namespace
}  // namespace outbreak
