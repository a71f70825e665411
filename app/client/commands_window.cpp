// The driver's commands of the window:
//   screenshot PATH   writes what the window shows now as PNG (PATH from the working folder,
//                     so that test runs write into their build tree)
//   play              hands the window to the player, in real time, until it is closed
// Both need the window: a headless run refuses them as errors of the script.
#include "app/client/game_client.h"
#include "app/headless/driver_commands.h"
#include "app/headless/script_values.h"

namespace outbreak {
namespace {

StepResult NeedsWindow(const char* command) {
  return StepResult::Error(std::string(command) + " needs the window: run without --headless");
}

StepResult Screenshot(DriverCall& call) {
  GameClient* client = GameClient::Current();
  if (!client) return NeedsWindow("screenshot");
  std::string error;
  if (!client->Screenshot(call.args[0].text, &error)) return StepResult::Failed(error);
  return StepResult::Ok();
}

StepResult Play(DriverCall&) {
  GameClient* client = GameClient::Current();
  if (!client) return NeedsWindow("play");
  client->Play();
  return StepResult::Ok();
}

[[maybe_unused]] const bool screenshot =
    DriverCommands::Add("screenshot", {1, 1, "screenshot PATH", Screenshot});
[[maybe_unused]] const bool play = DriverCommands::Add("play", {0, 0, "play", Play});

}  // namespace
}  // namespace outbreak
