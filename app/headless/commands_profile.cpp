// profile.int KEY VALUE, profile.str KEY "TEXT", profile.clear
#include "app/headless/driver_commands.h"
#include "app/headless/script_session.h"
#include "app/headless/script_values.h"
#include "platform/store/profile_store.h"

namespace outbreak {
namespace {

// A quoted value is refused even when it holds digits: `profile.int KEY "3"` is an error,
// `profile.int KEY 3` writes 3. The store is touched only after the parse succeeds.
StepResult SetInt(DriverCall& call) {
  int value = 0;
  if (call.args[1].quoted || !ParseInt(call.args[1].text, &value))
    return StepResult::Error("expected a whole number that fits 32 bits, found " +
                             Quoted(call.args[1].text));
  call.session.store().SetInt(call.args[0].text, value);
  return StepResult::Ok();
}

// Quotes make no difference here, so a bare 12 is stored as the text 12.
StepResult SetString(DriverCall& call) {
  call.session.store().SetString(call.args[0].text, call.args[1].text);
  return StepResult::Ok();
}

StepResult Clear(DriverCall& call) {
  call.session.store().DeleteAll();
  return StepResult::Ok();
}

// The last `true` sets `replayed`, which RunRecordedLine requires before it runs a line again.
[[maybe_unused]] const bool added =
    DriverCommands::Add("profile.int", {2, 2, "profile.int KEY VALUE", SetInt, true}) &&
    DriverCommands::Add("profile.str", {2, 2, "profile.str KEY \"TEXT\"", SetString, true}) &&
    DriverCommands::Add("profile.clear", {0, 0, "profile.clear", Clear, true});

}  // namespace
}  // namespace outbreak
