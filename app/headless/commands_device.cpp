// clock set ISO-TIME | clock advance SECONDS, reachability on|off
//
// The device services a scenario needs to control: the local clock (set, it stands still until
// advanced, so reward timers can be run through in a few frames) and whether the network can be
// reached (headless runs start reachable).
#include <chrono>
#include <cmath>

#include "app/headless/driver_commands.h"
#include "app/headless/script_values.h"
#include "platform/services/local_clock.h"
#include "platform/services/reachability.h"

namespace outbreak {
namespace {

constexpr double kMaxAdvanceSeconds = 10.0 * 366 * 24 * 3600;

StepResult Clock(DriverCall& call) {
  const Token& what = call.args[0];
  const Token& value = call.args[1];
  if (!what.quoted && what.text == "set") {
    WallTime time;
    if (!LocalClock::Parse(value.text, &time))
      return StepResult::Error("expected a time as 2026-12-24T10:00:00, found " +
                               Quoted(value.text));
    LocalClock::Set(time);
    return StepResult::Ok();
  }
  if (!what.quoted && what.text == "advance") {
    double seconds = 0;
    if (value.quoted || !ParseSeconds(value.text, &seconds) || seconds > kMaxAdvanceSeconds)
      return StepResult::Error("expected a number of seconds up to ten years, found " +
                               Quoted(value.text));
    LocalClock::Advance(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
    return StepResult::Ok();
  }
  return StepResult::Error("expected set or advance, found " + Quoted(what.text));
}

StepResult ReachabilityCommand(DriverCall& call) {
  const Token& state = call.args[0];
  if (state.quoted || (state.text != "on" && state.text != "off"))
    return StepResult::Error("expected on or off, found " + Quoted(state.text));
  Reachability::SetScripted(state.text == "on");
  return StepResult::Ok();
}

[[maybe_unused]] const bool added =
    DriverCommands::Add("clock", {2, 2, "clock set ISO-TIME | clock advance SECONDS", Clock, true}) &&
    DriverCommands::Add("reachability", {1, 1, "reachability on|off", ReachabilityCommand, true});

}  // namespace
}  // namespace outbreak
