#pragma once
// One level played start to end by the bot, headless, in a launch of its own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

#include "bot/level_pilot.h"
#include "bot/level_result.h"

namespace outbreak {

class GameSession;
class LevelPilot;
class ProfileStore;
class SpriteTints;

// A story level by its index, or the endless level with the level selected when it is started
// (the level rules that depend on the selected level apply to it).
struct LevelPlan {
  int level = 0;
  bool endless = false;
};

struct RunSettings {
  uint32_t seed = 1;
  // The largest frame time the levels still play right at: the checkpoint boxes, the claws'
  // reach and the physics steps are all sized for it.
  float frameSeconds = 0.05f;
  double endlessSeconds = 300;  // how long the endless level must be held
  double untimedSeconds = 600;  // the bot's limit on a level without a clock of its own
  double timedSlack = 15;       // beyond a timed level's clock, for its failure screens
  // Played as a player who pays the gun upgrade before every level ("IsUpdated"): the levels
  // whose zombies are only beatable with it stay beatable.
  bool upgraded = true;
  // What shows on screen as the window's theme draws it, and so what covers a button or the
  // stick: the bot plays the screen a player sees. None: the images' own colours.
  const SpriteTints* tints = nullptr;
  // The bot's hands and eyes: its reaction, its thumb's pace, how many revives it takes.
  PilotSettings pilot;
};

// A later level played alone is played by a player who has come that far: through the first
// level's tutorial.
void AsAPlayerWhoCameThisFar(const LevelPlan& plan, ProfileStore& profile);
// In a campaign the bot goes from level to level without the menus, where a player is shown
// round the weapon screen after the first level: that visit's tutorial step is taken as done.
void BetweenLevels(const LevelPlan& next, ProfileStore& profile);

// One level being played by the bot, a frame at a time. Made, it starts the level as the game
// does (the profile's "CurrentSelectedLevel" and the story scene; "UnlimitedLevel" and
// "GamePlay" for the endless level) on `profile` (carried from level to level by a campaign);
// `ready` is told of the session once the scene is asked for, before the first frame (a
// recording starts there). With `trace`, a line each game second of what the bot sees goes there.
class LevelRun {
 public:
  LevelRun(const LevelPlan& plan, const RunSettings& settings, ProfileStore& profile,
           std::ostream* trace = nullptr, const std::function<void(GameSession&)>& ready = {});
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  GameSession& session() { return *session_; }
  const LevelPilot& pilot() const { return *pilot_; }
  // One frame of the bot's play; false once the level has ended or its limit has run out.
  bool Step();
  // How it went, so far or at the end.
  LevelResult Result() const;
  float frameSeconds() const { return settings_.frameSeconds; }
  // The scene a level plays in.
  static const char* SceneOf(const LevelPlan& plan) {
    return plan.endless ? "GamePlay" : "StoryOne_Levels";
  }

 private:
  LevelPlan plan_;
  RunSettings settings_;
  ProfileStore& profile_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<LevelPilot> pilot_;
  double start_ = 0, limit_ = 0, realStart_ = 0;
  bool over_ = false;
};

// A level played by a LevelRun from start to end.
LevelResult PlayLevel(const LevelPlan& plan, const RunSettings& settings, ProfileStore& profile,
                      std::ostream* trace = nullptr);

}  // namespace outbreak
