// key NAME [down|up]
//
// A key of the keyboard, a mouse button, a wheel notch or a controller's button, by the key
// map's name ("G", "Escape", "Mouse Left", "Wheel Up", "Pad a"), pressed and let go as the
// player's hand would: through the game's input queue, to whatever the key map (or the keys
// panel, while it waits for a key) makes of it. `down` holds it until a line says `up`.
#include "app/headless/driver_commands.h"
#include "app/headless/script_session.h"
#include "app/headless/script_values.h"
#include "platform/input/game_input.h"

namespace outbreak {
namespace {

StepResult KeyCommand(DriverCall& call) {
  KeyTrigger trigger;
  if (!ParseKeyTrigger(call.args[0].text, &trigger))
    return StepResult::Error("no key, mouse button or pad button is named " +
                             Quoted(call.args[0].text));
  const std::string how = call.args.size() > 1 ? call.args[1].text : "";
  if (!how.empty() && how != "down" && how != "up")
    return StepResult::Error("key takes down or up after the key's name, found " + Quoted(how));
  GameInput& hands = call.session.input();
  if (how != "up") hands.Send(InputEvent::Key(trigger, true));
  if (how != "down") hands.Send(InputEvent::Key(trigger, false));
  return StepResult::Ok();
}

[[maybe_unused]] const bool added =
    DriverCommands::Add("key", {1, 2, "key NAME [down|up]", KeyCommand});

}  // namespace
}  // namespace outbreak
