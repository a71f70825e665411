// expect CONDITION, print TARGET, print profile KEY
#include <variant>

#include "app/headless/condition.h"
#include "app/headless/driver_commands.h"
#include "app/headless/field_access.h"
#include "app/headless/place_values.h"
#include "app/headless/script_session.h"
#include "app/headless/script_text.h"
#include "platform/store/profile_store.h"

namespace outbreak {
namespace {

// The same parsed condition serves `until`, which checks it again after each frame; here it is
// checked once, and a Failed or an Error goes back to the driver as it is.
StepResult Expect(DriverCall& call) {
  Condition condition;
  if (StepResult r = Condition::Parse(call.args, &condition); !r.ok()) return r;
  return condition.Check(call.session);
}

// Looks the raw entry up instead of asking for an int or a text, so that a missing key can be told
// from a stored value.
std::string ProfileEntry(const ProfileStore& store, const std::string& key) {
  const ProfileValue* entry = store.Find(key);
  if (!entry) return "never written";
  if (auto* i = std::get_if<int32_t>(entry)) return std::to_string(*i);
  // Relies on an entry being either an int32_t or a string: with a further kind in the variant,
  // std::get would throw here.
  return Quoted(std::get<std::string>(*entry));
}

// What a line shows; a target that is not there prints as none, with the reason, and the script
// goes on: printing is for looking, expect is for checking.
StepResult Shown(DriverCall& call, std::string* out) {
  const Token& first = call.args[0];
  // The registered limits of one to two tokens cover both forms together, so each form checks its
  // own count. A quoted "profile" is not the keyword and is read as a target.
  if (!first.quoted && first.text == "profile") {
    if (call.args.size() != 2)
      return StepResult::Error("wrong number of tokens: print profile KEY");
    *out = "profile " + call.args[1].text + " = " +
           ProfileEntry(call.session.store(), call.args[1].text);
    return StepResult::Ok();
  }
  if (call.args.size() != 1) return StepResult::Error("wrong number of tokens: print TARGET");
  TargetPath target;
  std::string error;
  if (!ParseTargetPath(first.text, &target, &error)) return StepResult::Error(error);
  Place place;
  StepResult found = ResolvePlace(call.session.engine(), target, &place);
  if (found.kind == StepResult::Kind::Failed) {
    *out = target.text + " = none (" + found.message + ")";
    return StepResult::Ok();
  }
  // Only Failed prints as none; an Error from resolving the path still stops the command.
  if (!found.ok()) return found;
  Reading reading;
  if (StepResult r = ReadPlace(place, &reading); !r.ok()) return r;
  *out = target.text + " = " + reading.Shown();
  return StepResult::Ok();
}

// The line is built completely before anything is written, so a command that ends in an error
// prints nothing.
StepResult Print(DriverCall& call) {
  std::string line;
  if (StepResult r = Shown(call, &line); !r.ok()) return r;
  call.session.out() << Printable(line) << '\n';
  return StepResult::Ok();
}

[[maybe_unused]] const bool added =
    DriverCommands::Add(
        "expect",
        {2, 3, "expect profile KEY VALUE | log \"TEXT\" | scene NAME | TARGET VALUE", Expect}) &&
    DriverCommands::Add("print", {1, 2, "print TARGET | print profile KEY", Print});

}  // namespace
}  // namespace outbreak
