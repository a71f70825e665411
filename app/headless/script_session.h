#pragma once
// The state of one running script: the game session it drives, its fixed frame time and frame budget,
// the folder its relative paths start from, and how far `expect log` has read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <vector>
#include <string>
#include <string_view>

#include "app/headless/script_text.h"
#include "app/headless/step_result.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"

namespace outbreak {

class Engine;
class GameInput;
class GameSession;
class Launch;
class ProfileStore;

struct ScriptSettings {
  float frameSeconds = 1.0f / 60.0f;
  // A script that would run longer is stopped with an error rather than left to spin; the default
  // is some 46 hours of game time at 60 frames a second.
  int64_t maxFrames = 10'000'000;
  // Asked after every frame: a reason (the window it is shown in was closed) ends the script
  // there as a failure with that message. None: the script runs to its end.
  std::function<std::string()> interruption;
  // Told of every line that acts on the game past the hands (words as the recording keeps them,
  // RecordedWords), so that a recording can do it again. None: nothing is recording.
  std::function<void(std::vector<std::string>)> journal;
};

// A line's words as a recording keeps them: a quoted word starts with '"'.
std::vector<std::string> RecordedWords(std::span<const Token> tokens);
// And back.
std::vector<Token> TokensOfRecordedWords(const std::vector<std::string>& words);

class ScriptSession {
 public:
  ScriptSession(GameSession& game, std::filesystem::path script, const ScriptSettings& settings,
                std::ostream& out);

  GameSession& game() const { return game_; }
  Launch& launch() const;
  // The hands of the game, through which every press of the script goes.
  GameInput& input() const;
  Engine& engine() const;
  ProfileStore& store() const;
  std::ostream& out() const { return out_; }
  // A path of the script, from the script's own folder unless it is absolute.
  std::filesystem::path PathFromScript(std::string_view path) const;

  // A line that acts past the hands, for the recording (if one is kept).
  void Journal(std::vector<std::string> words) const {
    if (settings_.journal) settings_.journal(std::move(words));
  }

  // Frames at the fixed frame time; an error once the script's frame budget is spent.
  StepResult Frames(int64_t count);
  // Frames until `seconds` of unscaled time have passed since the call.
  StepResult RunFor(double seconds);

  // The first log line `expect log` has not looked at yet; the log keeps every line from there.
  LogReader logMark;
  // Set while a line of the script loads a scene, which tells of a scene that does not build in
  // its own words; any other load that fails (the first scene, one the game asked for) ends the
  // script as failed, with the reason.
  bool loadingByScript = false;

  // The script's fingers: taps use one of their own, and every button held down by `press`
  // keeps its own finger (and point) until `release` lifts it.
  static constexpr int kTapFinger = 100;
  struct HeldFinger {
    int finger = 0;
    Vec2 point{0.0f};
  };
  std::map<std::string, HeldFinger> heldFingers;  // by the button's path
  int nextFinger = kTapFinger + 1;

 private:
  StepResult Frame();
  StepResult OverBudget() const;

  GameSession& game_;
  std::filesystem::path folder_;
  ScriptSettings settings_;
  std::ostream& out_;
  int64_t framesRun_ = 0;
};

}  // namespace outbreak
