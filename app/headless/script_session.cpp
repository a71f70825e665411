/*
 * Runs the game frame by frame for a script and reports what goes wrong as a StepResult. Frames
 * and RunFor both advance through Frame, so they spend one shared budget. The word conversions are
 * inverses, which lets a recorded line become tokens again.
 */
#include "app/headless/script_session.h"

#include "platform/session/game_session.h"

namespace outbreak {

ScriptSession::ScriptSession(GameSession& game, std::filesystem::path script,
                             const ScriptSettings& settings, std::ostream& out)
    : game_(game), folder_(script.parent_path()), settings_(settings), out_(out) {}

Launch& ScriptSession::launch() const {
  return game_.launch();
}
Engine& ScriptSession::engine() const {
  return game_.engine();
}
ProfileStore& ScriptSession::store() const {
  return game_.store();
}
GameInput& ScriptSession::input() const {
  return game_.input();
}

// The opening quote alone is the mark: a quoted 3 becomes "3 and a bare 3 stays 3. TokenizeLine
// refuses a quote inside a bare word, so the two cannot be confused.
std::vector<std::string> RecordedWords(std::span<const Token> tokens) {
  std::vector<std::string> words;
  for (const Token& token : tokens) words.push_back(token.quoted ? '"' + token.text : token.text);
  return words;
}

std::vector<Token> TokensOfRecordedWords(const std::vector<std::string>& words) {
  std::vector<Token> tokens;
  for (const std::string& word : words) {
    Token token;
    token.quoted = word.starts_with('"');
    token.text = token.quoted ? word.substr(1) : word;
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// A script named without a folder leaves folder_ empty, so its relative paths start at the working
// directory.
std::filesystem::path ScriptSession::PathFromScript(std::string_view path) const {
  std::filesystem::path p(path);
  return p.is_absolute() ? p : folder_ / p;
}

StepResult ScriptSession::OverBudget() const {
  return StepResult::Error("the script runs more than " + std::to_string(settings_.maxFrames) +
                           " frames");
}

StepResult ScriptSession::Frame() {
  if (framesRun_ >= settings_.maxFrames) return OverBudget();
  ++framesRun_;
  // Read before the frame, so that only a load failing during it counts.
  const uint64_t failedLoads = engine().sceneLoadFailures();
  game_.Frame(settings_.frameSeconds);
  if (engine().sceneLoadFailures() != failedLoads && !loadingByScript)
    return StepResult::Failed("a scene did not load: " + engine().lastSceneLoadFailure());
  if (settings_.interruption)
    if (std::string why = settings_.interruption(); !why.empty()) return StepResult::Failed(why);
  return StepResult::Ok();
}

// With a budget of 100 and 90 run, 10 more pass but 11 are refused; zero or less runs nothing.
StepResult ScriptSession::Frames(int64_t count) {
  // Refused before the first frame: a count that would not fit is known at once.
  if (count > settings_.maxFrames - framesRun_) return OverBudget();
  for (int64_t i = 0; i < count; ++i)
    if (StepResult r = Frame(); !r.ok()) return r;
  return StepResult::Ok();
}

// Unlike Frames, this meets the budget only on reaching it, after frames have already run.
StepResult ScriptSession::RunFor(double seconds) {
  // The same rounding as Launch::RunFor: a whole number of frames covers the span exactly.
  const double end = engine().time().unscaledTime + seconds - 1e-9;
  while (engine().time().unscaledTime < end)
    if (StepResult r = Frame(); !r.ok()) return r;
  return StepResult::Ok();
}

}  // namespace outbreak
