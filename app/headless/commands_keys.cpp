// key NAME [down|up]
//
// A key or a pad button as a player's hand works it, through the game's input queue: tapped (down,
// then up), or held down and let go on lines of its own. NAME is a name of the key map
// ("Tab", "Return", "Space", "Left Shift", "Pad a", "Pad dpdown"; key_bindings.h).
#include "app/headless/driver_commands.h"
#include "app/headless/script_session.h"
#include "app/headless/script_values.h"
#include "platform/input/game_input.h"

namespace outbreak {
namespace {

StepResult KeyCommand(DriverCall& call) {
  const std::string& name = call.args[0].text;
  KeyTrigger trigger;
  if (!ParseKeyTrigger(name, &trigger)) return StepResult::Error("no key is named " + Quoted(name));
  bool down = true, up = true;
  if (call.args.size() == 2) {
    const Token& how = call.args[1];
    down = !how.quoted && how.text == "down";
    up = !how.quoted && how.text == "up";
    if (!down && !up) return StepResult::Error("expected down or up, found " + Quoted(how.text));
  }
  GameInput& input = call.session.input();
  if (down) input.Send(InputEvent::Key(trigger, true));
  if (up) input.Send(InputEvent::Key(trigger, false));
  return StepResult::Ok();
}

[[maybe_unused]] const bool added =
    DriverCommands::Add("key", {1, 2, "key NAME [down|up]", KeyCommand});

}  // namespace
}  // namespace outbreak
