#pragma once
// The headless driver's scenario scripts: the language is described in docs/scenarios.md. Each
// command lives in a commands_*.cpp beside this file; the text's rules are in script_text.h,
// targets in target_path.h, values in place_values.h, conditions in condition.h.
#include <filesystem>
#include <ostream>
#include <string_view>

#include "app/headless/script_session.h"

namespace outbreak {

class GameSession;

// Exit codes of a script: every expectation held; one did not (or the game was not in a state a
// line needs); the script itself is wrong.
inline constexpr int kScriptPassed = 0;
inline constexpr int kScriptFailed = 1;
inline constexpr int kScriptError = 2;

// Runs a script against a game session, line by line, up to its first failure. Every line is checked
// for a known command and its number of tokens before the first one runs. `file` names the
// script in messages ("FILE:LINE: reason", on `err`) and its folder is where the script's
// relative paths start; `print` writes to `out`.
int RunScript(std::string_view text, const std::filesystem::path& file, GameSession& game,
              const ScriptSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace outbreak
