#pragma once
// One level played start to end by the bot, headless, in a launch of its own.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "bot/level_result.h"

namespace outbreak {

class ProfileStore;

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
  double endlessSeconds = 300;   // how long the endless level must be held
  double untimedSeconds = 600;   // the bot's limit on a level without a clock of its own
  double timedSlack = 15;        // beyond a timed level's clock, for its failure screens
  // Played as a player who pays the gun upgrade before every level ("IsUpdated"): the levels
  // whose zombies are only beatable with it stay beatable.
  bool upgraded = true;
};

// A later level played alone is played by a player who has come that far: through the first
// level's tutorial.
void AsAPlayerWhoCameThisFar(const LevelPlan& plan, ProfileStore& profile);
// In a campaign the bot goes from level to level without the menus, where a player is shown
// round the weapon screen after the first level: that visit's tutorial step is taken as done.
void BetweenLevels(const LevelPlan& next, ProfileStore& profile);

// Starts the level as the game does (the profile's "CurrentSelectedLevel" and the story scene;
// "UnlimitedLevel" and "GamePlay" for the endless level) on `profile` (carried from level to
// level by a campaign) and plays it until it ends or the limit runs out. With `trace`, a line
// each game second of what the bot sees goes there.
LevelResult PlayLevel(const LevelPlan& plan, const RunSettings& settings, ProfileStore& profile,
                      std::ostream* trace = nullptr);

}  // namespace outbreak
