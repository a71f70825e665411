// Whole levels played by the bot: the hold-the-zone level it can only win by standing in the
// zone, and the same level twice ending the same, bit for bit.
#include <gtest/gtest.h>

#include <string>

#include "bot/level_pilot.h"
#include "bot/level_run.h"
#include "levelplay/game_state_manager.h"
#include "levelplay/info_dialoge.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/health_component.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/session/game_session.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"
#include "tests/testing/theme_tints.h"

namespace outbreak {
namespace {

constexpr int kHoldZoneLevel = 7;

LevelResult Play(int level, uint32_t seed, MemoryStore& profile, PilotSettings pilot = {}) {
  SceneFiles::Install(OUTBREAK_GAME_ASSETS);
  RunSettings settings;
  settings.seed = seed;
  settings.pilot = pilot;
  settings.tints = &ThemeTints();
  AsAPlayerWhoCameThisFar({level, false}, profile);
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

// The waves that come round a checkpoint, down the tunnel (level 12) and the town square's street
// (level 15), are met as they come and backed out of through the open side, not stood in until
// they ring the hero: both are won without a revive, the square also by eyes and a thumb as slow
// as a person's.
TEST(BotLevelTest, WinsTheAmbushesWithoutARevive) {
  PilotSettings slower;
  slower.reactionSeconds = 0.6;
  slower.turnDegreesPerSecond = 150;
  const struct {
    int level;
    uint32_t seed;
    PilotSettings pilot;
  } cases[] = {{12, 7, {}}, {15, 7, {}}, {15, 1, {}}, {15, 7, slower}};
  for (const auto& c : cases) {
    MemoryStore profile;
    const LevelResult result = Play(c.level, c.seed, profile, c.pilot);
    SCOPED_TRACE("level " + std::to_string(c.level) + ", seed " + std::to_string(c.seed) +
                 ", reaction " + std::to_string(c.pilot.reactionSeconds));
    EXPECT_EQ(result.outcome, LevelOutcome::Success) << OutcomeName(result.outcome);
    EXPECT_EQ(result.deaths, 0);
    EXPECT_LT(result.damageTaken, result.maxHealth);
  }
}

// Struck down on the way, the bot takes the failure screen's revive, taps away the dialog the
// revive opens, and still finishes the level; past its revives it lets the level fail.
TEST(BotLevelTest, RevivesAfterADeathAndLetsTheLevelFailPastItsRevives) {
  for (int revives : {1, 0}) {
    SceneFiles::Install(OUTBREAK_GAME_ASSETS);
    MemoryStore profile;
    GameSession session({&profile, 4});
    session.input().SetTints(&ThemeTints());
    Launch& launch = session.launch();
    Prefs::SetInt(keys::CurrentSelectedLevel, 3);
    // As the bot plays: with the gun upgrade paid, or level 3's zombies outlast any magazine.
    Prefs::SetInt(keys::IsUpdated, 1);
    launch.engine().LoadScene("StoryOne_Levels");
    session.Frames(2, 0.05f);
    PilotSettings settings;
    settings.maxRespawns = revives;
    LevelPilot pilot(session, settings);
    // The revive's dialog, up and then tapped away while the level still runs.
    bool reviveDialogUp = false, reviveDialogClosed = false;
    for (int frame = 0; frame < 4000 && !pilot.outcome(); ++frame) {
      // One death, and no other: the level's zombies must not add deaths of their own.
      if (frame == 60)
        if (auto* health =
                GameStateManager::instance->currentPlayer->GetComponent<HealthComponent>()) {
          health->Deal(health->Health);
          health->IsTakingDamage = false;
        }
      pilot.Act();
      session.Frame(0.05f);
      pilot.Observe();
      const InfoDialoge& dialog = *GameStateManager::instance->infoDialoge;
      const bool up = dialog.object().activeSelf() && dialog.infoText &&
                      dialog.infoText->text == "Rewarded video can not loaded";
      if (reviveDialogUp && !up && !pilot.outcome() && pilot.finishedAt() < 0)
        reviveDialogClosed = true;
      reviveDialogUp = up;
    }
    ASSERT_TRUE(pilot.outcome()) << revives;
    EXPECT_EQ(pilot.tally().deaths, 1);
    EXPECT_EQ(pilot.tally().respawns, revives);
    EXPECT_EQ(*pilot.outcome(), revives ? LevelOutcome::Success : LevelOutcome::Failed)
        << OutcomeName(*pilot.outcome());
    EXPECT_EQ(reviveDialogClosed, revives == 1);
  }
}

// The first level's attack hint asks for a swing of the axe: the bot answers it with a finger on
// the fire button, as a player taps it, though nothing is there to swing at.
TEST(BotLevelTest, AnswersTheAttackHintWithTheFireButton) {
  SceneFiles::Install(OUTBREAK_GAME_ASSETS);
  MemoryStore profile;
  GameSession session({&profile, 4});
  session.input().SetTints(&ThemeTints());
  Prefs::SetInt(keys::CurrentSelectedLevel, 0);
  Prefs::SetInt(keys::IsTutorial, 3);
  session.launch().engine().LoadScene("GamePlay");
  session.Frames(2, 0.05f);
  GameStateManager& gsm = *GameStateManager::instance;
  gsm.TutorialVsInput();
  gsm.AxeAttack->SetActive(true);  // as the tutorial panel's axe button shows it
  LevelPilot pilot(session);
  for (int frame = 0; frame < 80 && gsm.AxeAttack->activeSelf(); ++frame) {
    pilot.Act();
    session.Frame(0.05f);
    pilot.Observe();
  }
  EXPECT_EQ(Prefs::GetInt(keys::AxePress), 1);
  EXPECT_FALSE(gsm.AxeAttack->activeSelf());
}

}  // namespace
}  // namespace outbreak
