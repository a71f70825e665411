/*
 * Runs one line of a recording, already split into words, and returns an empty string on success
 * or the reason for the failure.
 */
#include "app/headless/recorded_lines.h"

#include <filesystem>

#include "app/headless/driver_commands.h"
#include "app/headless/script_session.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_file.h"

namespace outbreak {

std::string RunRecordedLine(ScriptSession& session, const std::vector<std::string>& words) {
  if (words.empty()) return "an empty line";
  // Unlike the script's own `scene` command, this only asks for the load: it runs no frames and
  // journals nothing.
  if (words.size() == 2 && words[0] == "scene") {
    if (!SceneRegistry::Find(words[1])) return "no scene is named " + words[1];
    session.engine().LoadScene(words[1]);
    return {};
  }
  if (words.size() == 2 && words[0] == "scene.file") {
    const std::filesystem::path file(words[1]);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "no scene file at " + file.string();
    SceneRegistry::Add(file.stem().string(), SceneFiles::BuilderFor(file));
    session.engine().LoadScene(file.stem().string());
    return {};
  }
  const DriverCommand* command = DriverCommands::Find(words[0]);
  if (!command || !command->replayed) return "the recording names a line no replay does: " + words[0];
  const std::vector<Token> tokens = TokensOfRecordedWords(words);
  // The first token is the command's name, so `profile.int KEY 3` has 3 tokens and 2 arguments.
  // The check for empty words above keeps the subtraction from wrapping.
  if (tokens.size() - 1 < command->minArgs || tokens.size() - 1 > command->maxArgs)
    return "wrong number of words: " + command->usage;
  // The span points into `tokens`, which must outlive the run.
  DriverCall call{session, std::span<const Token>(tokens).subspan(1)};
  const StepResult r = command->run(call);
  return r.ok() ? std::string() : r.message;
}

}  // namespace outbreak
