#pragma once
#include <cstdint>
#include <string>

namespace outbreak {

// How a level the bot played came out.
enum class LevelOutcome { Success, Failed, TimeOver, OutOfTime, HeldOut };

// "success", "failed", "time over" (the level's own timer), "bot limit" (the bot's game-time
// limit ran out first), "held out" (the endless level survived its span).
const char* OutcomeName(LevelOutcome outcome);
inline bool Passed(LevelOutcome outcome) {
  return outcome == LevelOutcome::Success || outcome == LevelOutcome::HeldOut;
}

// One row of the bot's table.
struct LevelResult {
  int level = 0;  // the story level's index, as its file (Level03.json) and --level name it
  bool endless = false;
  LevelOutcome outcome = LevelOutcome::OutOfTime;
  double gameSeconds = 0;
  double limitSeconds = 0;
  int kills = 0;
  int headShots = 0;
  int shotsFired = 0;
  int cashEarned = 0;
  int goldEarned = 0;
  float damageTaken = 0;
  float maxHealth = 0;  // the player's, in that level: damage reads against it
  int deaths = 0;
  int respawns = 0;
  int checkpointsReached = 0;
  int checkpoints = 0;
  uint64_t stateHash = 0;  // of the final positions, health values and profile
};

// The level list numbers the story levels from 01: index 3 shows as "04".
std::string ListNumber(int level);
// "3 (04)", the index and the list's number beside it; "endless".
std::string LevelCell(const LevelResult& r);
// "level 3 (04)"; "endless level".
std::string LevelName(const LevelResult& r);

// Damage taken as a share of the player's maximum health, in per cent (0 without a maximum).
inline double DamageShare(const LevelResult& r) {
  return r.maxHealth > 0 ? 100.0 * r.damageTaken / r.maxHealth : 0;
}

}  // namespace outbreak
