// Whole levels played by the bot: the hold-the-zone level it can only win by standing in the
// zone, and the same level twice ending the same, bit for bit.
#include <gtest/gtest.h>

#include "bot/level_run.h"
#include "platform/engine/scene_file.h"
#include "platform/store/memory_store.h"

namespace outbreak {
namespace {

constexpr int kHoldZoneLevel = 7;

LevelResult Play(int level, uint32_t seed, MemoryStore& profile) {
  SceneFiles::Install(OUTBREAK_GAME_ASSETS);
  RunSettings settings;
  settings.seed = seed;
  return PlayLevel({level, false}, settings, profile);
}

TEST(BotLevelTest, HoldsTheZoneTheChainWaitsForAndWins) {
  MemoryStore profile;
  const LevelResult result = Play(kHoldZoneLevel, 3, profile);
  EXPECT_EQ(result.outcome, LevelOutcome::Success) << OutcomeName(result.outcome);
  EXPECT_EQ(result.checkpointsReached, result.checkpoints);
  EXPECT_LT(result.gameSeconds, result.limitSeconds);
  // The level's pay and its 2 gold, and the next level unlocked.
  EXPECT_EQ(result.goldEarned, 2);
  EXPECT_EQ(profile.GetInt("CurrentLevelOfStoryOne"), 1);
}

TEST(BotLevelTest, TheSameSeedAndFrameTimePlayTheSameLevel) {
  MemoryStore first, second;
  const LevelResult a = Play(kHoldZoneLevel, 9, first);
  const LevelResult b = Play(kHoldZoneLevel, 9, second);
  EXPECT_EQ(a.stateHash, b.stateHash);
  EXPECT_EQ(a.gameSeconds, b.gameSeconds);
  EXPECT_EQ(first.Entries().size(), second.Entries().size());
}

}  // namespace
}  // namespace outbreak
