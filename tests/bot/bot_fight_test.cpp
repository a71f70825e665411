// The bot in a real fight: the arena's three zombies come for the player, and the bot, through
// the touch controls alone, shoots them down.
#include <gtest/gtest.h>

#include "bot/level_pilot.h"
#include "bot/world_hash.h"
#include "enemies/character_health.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/health_component.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/store/memory_store.h"
#include "platform/store/prefs.h"
#include "profile/prefs_keys.h"

namespace outbreak {
namespace {

constexpr float kFrame = 0.05f;

struct ArenaFight {
  LevelResult tally;
  int zombiesStanding = 0;
  bool playerAlive = false;
  uint64_t hash = 0;
};

ArenaFight FightInArena(uint32_t seed, double seconds) {
  SceneFiles::Install(OUTBREAK_GAME_ASSETS);
  MemoryStore profile;
  Launch launch({&profile, seed, false});
  PhysicsWorld physics;
  launch.engine().SetPhysics(&physics);
  NavWorld navigation;
  launch.engine().LoadScene("Arena");
  launch.Frames(2, kFrame);
  LevelPilot pilot(launch.engine());
  for (double t = 0; t < seconds; t += kFrame) {
    pilot.Act();
    launch.engine().Frame(kFrame);
    pilot.Observe();
  }
  ArenaFight fight;
  fight.tally = pilot.tally();
  for (const char* name : {"/Arena/Zombie 1", "/Arena/Zombie 2", "/Arena/Zombie 3"}) {
    SceneObject* zombie = launch.engine().FindPath(name);
    auto* motor = zombie ? zombie->GetComponent<CharacterMotor>() : nullptr;
    if (motor && motor->isAlive && zombie->activeInHierarchy()) ++fight.zombiesStanding;
  }
  SceneObject* player = launch.engine().FindPath("/Arena/Player");
  auto* motor = player ? player->GetComponent<CharacterMotor>() : nullptr;
  fight.playerAlive = motor && motor->isAlive;
  fight.hash = WorldHash(launch.engine(), profile);
  return fight;
}

TEST(BotFightTest, ShootsDownTheArenaZombiesAndCountsTheFight) {
  const ArenaFight fight = FightInArena(7, 60);
  EXPECT_EQ(fight.zombiesStanding, 0);
  EXPECT_TRUE(fight.playerAlive);
  EXPECT_EQ(fight.tally.kills, 3);
  // Every hit pays, so cash can only come from shots that landed.
  EXPECT_GT(fight.tally.cashEarned, 0);
  EXPECT_GE(fight.tally.shotsFired, fight.tally.kills);
  EXPECT_LE(fight.tally.headShots, fight.tally.shotsFired);
  EXPECT_EQ(fight.tally.deaths, 0);
}

// Zombies that chase over the navigation crowd, shots, hits and rewards: the same seed and frame
// time give the same end, bit for bit.
TEST(BotFightTest, TheSameFightTwiceEndsTheSame) {
  const ArenaFight first = FightInArena(11, 30);
  const ArenaFight second = FightInArena(11, 30);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.tally.shotsFired, second.tally.shotsFired);
  EXPECT_EQ(first.tally.damageTaken, second.tally.damageTaken);
}

}  // namespace
}  // namespace outbreak
