#pragma once
// The commands of the scenario language, by name. The driver's own commands register here, and
// so does every module of the build that brings commands of its own (simulated ad networks,
// player input): app/ wires each module's commands in, from a file of its own beside the
// driver's, as in
//
//   const bool added = DriverCommands::Add("ads", {3, 3, "ads NETWORK PLACEMENT EVENT",
//                                                  [](DriverCall& call) { ... }});
//
// A command no module of the build provides is a script error.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/headless/script_text.h"
#include "app/headless/step_result.h"

namespace outbreak {

class ScriptSession;

struct DriverCall {
  ScriptSession& session;
  std::span<const Token> args;  // the tokens after the command's name
};

struct DriverCommand {
  size_t minArgs = 0;
  size_t maxArgs = 0;
  std::string usage;  // shown when a line has the wrong number of tokens
  std::function<StepResult(DriverCall&)> run;
  // The command acts on the game past the player's hands (writes a field or the profile, calls
  // a method, sets the clock): a recording keeps the line, to do it again at the same point.
  bool replayed = false;
  // Of a replayed command, the lines it keeps, when not all (none: every line): the part of a
  // command that goes through the player's hands is in the recording's input events already.
  std::function<bool(std::span<const Token> args)> replayedIf;
};

class DriverCommands {
 public:
  // False, keeping the first, when the name is taken: two modules must not claim one command.
  static bool Add(std::string name, DriverCommand command);
  static const DriverCommand* Find(std::string_view name);
};

}  // namespace outbreak
