#pragma once
// The headless driver's scenario scripts (script_text.h has the text's rules). Commands:
//   profile.int KEY VALUE | profile.str KEY "TEXT" | profile.clear
//   scene NAME            load a scene by name; returns once it is active and its first frame ran
//   scene.file PATH       the same for a scene file (PATH from the script's folder), which stays
//                         loadable by its file name's stem
//   frames N | seconds S  run frames at the fixed frame time
//   until CONDITION [max S]   run frames until the condition holds (fails after S, default 60)
//   call TARGET.Method [ARG]  a registered call; ARG an int, a float, true/false or "text"
//   set TARGET.field VALUE
//   click TARGET | press TARGET | release TARGET | toggle TARGET on|off | type TARGET "TEXT"
//                         (widgets.h)
//   expect CONDITION      (condition.h)
//   print TARGET | print profile KEY
// TARGET: target_path.h; values: place_values.h; commands of other modules: driver_commands.h.
#include <filesystem>
#include <ostream>
#include <string_view>

#include "app/headless/script_session.h"

namespace outbreak {

class Launch;

// Exit codes of a script: every expectation held; one did not (or the game was not in a state a
// line needs); the script itself is wrong.
inline constexpr int kScriptPassed = 0;
inline constexpr int kScriptFailed = 1;
inline constexpr int kScriptError = 2;

// Runs a script against a launch, line by line, up to its first failure. Every line is checked
// for a known command and its number of tokens before the first one runs. `file` names the
// script in messages ("FILE:LINE: reason", on `err`) and its folder is where the script's
// relative paths start; `print` writes to `out`.
int RunScript(std::string_view text, const std::filesystem::path& file, Launch& launch,
              const ScriptSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace outbreak
