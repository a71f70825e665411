// call TARGET.Method [ARG], set TARGET.field VALUE, click TARGET, press TARGET, release TARGET,
// toggle TARGET on|off, type TARGET "TEXT", tap X Y
//
// Every press goes through the screen as a finger would (finger.h). A click is a tap of a
// button, its press and its release together; press and release hold a button down across
// frames (the grenade stays in the hand until the release throws it). `tap` presses whatever
// lies at a point in layout units. `call` is for what scene data binds by name, never for what
// a player does by hand.
#include "app/headless/driver_commands.h"
#include "app/headless/field_access.h"
#include "app/headless/place_values.h"
#include "app/headless/script_session.h"
#include "app/headless/script_values.h"
#include "app/headless/finger.h"
#include "platform/engine/reflect.h"

namespace outbreak {
namespace {

// Only the form of the path is checked here; whether anything exists at it is found out by
// ResolvePlace.
StepResult Target(const Token& token, TargetPath* out) {
  std::string error;
  if (!ParseTargetPath(token.text, out, &error)) return StepResult::Error(error);
  return StepResult::Ok();
}

// The shared first half of the commands that act on a whole path. The target is looked up anew for
// each command, and what ResolvePlace reports goes back unchanged.
StepResult PlaceOf(DriverCall& call, Place* out) {
  TargetPath target;
  if (StepResult r = Target(call.args[0], &target); !r.ok()) return r;
  return ResolvePlace(call.session.engine(), target, out);
}

// The last step of the path names the method, so only the steps before it are resolved to a place.
// With two steps, the first is resolved and the second is looked up among the calls of the owner's
// type.
StepResult Call(DriverCall& call) {
  TargetPath target;
  if (StepResult r = Target(call.args[0], &target); !r.ok()) return r;
  // Without this check an empty path would make `steps.size() - 1` below wrap around to a huge
  // count, and `back()` would be undefined. A method name cannot carry an index either.
  if (target.steps.empty() || !target.steps.back().indices.empty())
    return StepResult::Error("call needs Class.Method, found " + Quoted(target.text));
  Place place;
  if (StepResult r = ResolvePlace(call.session.engine(), target, target.steps.size() - 1, &place);
      !r.ok())
    return r;
  Owner owner;
  if (StepResult r = OwnerAt(place, &owner); !r.ok()) return r;
  const std::string& name = target.steps.back().name;
  const CallInfo* info = owner.type->FindCall(name);
  if (!info) return StepResult::Error(owner.type->name + " has no call \"" + name + "\"");
  const bool given = call.args.size() == 2;
  // Catches both a missing and a surplus argument before the value is parsed, so that the message
  // speaks of the method and not of the value.
  if (info->takesArg != given)
    return StepResult::Error(owner.type->name + "." + name +
                             (info->takesArg ? " takes an argument" : " takes no argument"));
  // Stays default-constructed for a method that takes no argument; invoke is handed it all the
  // same.
  Value arg;
  if (given && !ParseArgument(call.args[1], &arg))
    return StepResult::Error("expected an int, a float, true, false or a \"text\", found " +
                             call.args[1].text);
  std::string error;
  if (!info->invoke(owner.address, arg, &error))
    return StepResult::Error(owner.type->name + "." + name + ": " + error);
  return StepResult::Ok();
}

// The whole token is passed on, not just its text, so WritePlace can still tell a quoted value
// from a bare one.
StepResult Set(DriverCall& call) {
  Place place;
  if (StepResult r = PlaceOf(call, &place); !r.ok()) return r;
  return WritePlace(call.session.engine(), place, call.args[1]);
}

StepResult ClickCommand(DriverCall& call) {
  Place place;
  if (StepResult r = PlaceOf(call, &place); !r.ok()) return r;
  return Click(call.session, place);
}

StepResult PressCommand(DriverCall& call) {
  Place place;
  if (StepResult r = PlaceOf(call, &place); !r.ok()) return r;
  return PressButton(call.session, place);
}

StepResult ReleaseCommand(DriverCall& call) {
  Place place;
  if (StepResult r = PlaceOf(call, &place); !r.ok()) return r;
  return ReleaseButton(call.session, place);
}

StepResult Toggle(DriverCall& call) {
  const Token& state = call.args[1];
  if (state.quoted || (state.text != "on" && state.text != "off"))
    return StepResult::Error("expected on or off, found " + Quoted(state.text));
  Place place;
  if (StepResult r = PlaceOf(call, &place); !r.ok()) return r;
  return SetToggle(call.session, place, state.text == "on");
}

StepResult Type(DriverCall& call) {
  Place place;
  if (StepResult r = PlaceOf(call, &place); !r.ok()) return r;
  return TypeText(call.session, place, call.args[1].text);
}

StepResult TapCommand(DriverCall& call) {
  Vec2 units;
  for (size_t i = 0; i < 2; ++i)
    if (call.args[i].quoted || !ParseFloat(call.args[i].text, &units[static_cast<int>(i)]))
      return StepResult::Error("expected a number of layout units, found " + Quoted(call.args[i].text));
  return TapAt(call.session, units);
}

[[maybe_unused]] const bool added =
    DriverCommands::Add("call", {1, 2, "call TARGET.Method [ARG]", Call, true}) &&
    DriverCommands::Add("set", {2, 2, "set TARGET.field VALUE", Set, true}) &&
    DriverCommands::Add("click", {1, 1, "click TARGET", ClickCommand}) &&
    DriverCommands::Add("press", {1, 1, "press TARGET", PressCommand}) &&
    DriverCommands::Add("release", {1, 1, "release TARGET", ReleaseCommand}) &&
    DriverCommands::Add("toggle", {2, 2, "toggle TARGET on|off", Toggle}) &&
    DriverCommands::Add("type", {2, 2, "type TARGET \"TEXT\"", Type}) &&
    DriverCommands::Add("tap", {2, 2, "tap X Y", TapCommand});

}  // namespace
}  // namespace outbreak
