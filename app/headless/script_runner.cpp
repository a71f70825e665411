#include "app/headless/script_runner.h"

#include <algorithm>

#include "app/headless/driver_commands.h"
#include "app/headless/script_text.h"
#include "platform/engine/log.h"

namespace outbreak {

namespace {

constexpr size_t kLogLinesShown = 10;
// Messages quote the script's own words, and a script may hold a name of any length.
constexpr size_t kLongestMessage = 1000;

// Messages name objects, classes and files as the script or the scene wrote them: what would not
// show as itself is escaped.
std::string Shortened(const std::string& message) {
  if (message.size() <= kLongestMessage) return Printable(message);
  return Printable(message.substr(0, kLongestMessage)) + "... (" +
         std::to_string(message.size() - kLongestMessage) + " more bytes)";
}

StepResult CheckLine(const ScriptLine& line, const DriverCommand** out) {
  const Token& name = line.tokens[0];
  *out = name.quoted ? nullptr : DriverCommands::Find(name.text);
  if (!*out)
    return StepResult::Error("unknown command " + Quoted(name.text) +
                             ": neither the driver nor any module of this build provides it");
  const size_t args = line.tokens.size() - 1;
  if (args < (*out)->minArgs || args > (*out)->maxArgs)
    return StepResult::Error("wrong number of tokens: " + (*out)->usage);
  return StepResult::Ok();
}

// The end of the engine's log, which usually tells why the game is not where the script thought.
void ShowLogTail(std::ostream& err) {
  const auto& lines = Log::Lines();
  if (lines.empty()) return;
  const size_t from = lines.size() - std::min(lines.size(), kLogLinesShown);
  err << "last lines of the log:\n";
  for (size_t i = from; i < lines.size(); ++i) err << "  " << Printable(lines[i]) << '\n';
}

}  // namespace

int RunScript(std::string_view text, const std::filesystem::path& file, GameSession& game,
              const ScriptSettings& settings, std::ostream& out, std::ostream& err) {
  const std::string where = Printable(file.string()) + ":";
  ParsedScript script = ParseScript(text);
  if (script.errorLine) {
    err << where << script.errorLine << ": " << Printable(script.error) << '\n';
    return kScriptError;
  }
  std::vector<const DriverCommand*> commands(script.lines.size());
  for (size_t i = 0; i < script.lines.size(); ++i) {
    if (StepResult r = CheckLine(script.lines[i], &commands[i]); !r.ok()) {
      err << where << script.lines[i].number << ": " << Shortened(r.message) << '\n';
      return kScriptError;
    }
  }
  ScriptSession session(game, file, settings, out);
  for (size_t i = 0; i < script.lines.size(); ++i) {
    const ScriptLine& line = script.lines[i];
    DriverCall call{session, std::span<const Token>(line.tokens).subspan(1)};
    const DriverCommand& command = *commands[i];
    if (command.replayed && (!command.replayedIf || command.replayedIf(call.args)))
      session.Journal(RecordedWords(line.tokens));
    StepResult r = commands[i]->run(call);
    if (r.ok()) continue;
    err << where << line.number << ": " << Shortened(r.message) << '\n';
    ShowLogTail(err);
    return r.kind == StepResult::Kind::Failed ? kScriptFailed : kScriptError;
  }
  return kScriptPassed;
}

}  // namespace outbreak
