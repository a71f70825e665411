// The bot in a real fight: the arena's three zombies come for the player, and the bot, through
// the touch controls alone, shoots them down.
#include <gtest/gtest.h>

#include "bot/level_pilot.h"
#include "bot/level_run.h"
#include "platform/session/world_hash.h"
#include "enemies/character_health.h"
#include "enemies/object_pool.h"
#include "levelplay/game_state_manager.h"
#include "platform/engine/launch.h"
#include "platform/engine/scene_file.h"
#include "platform/kit/character_inventory.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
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
  GameSession session({&profile, seed});
  session.input().SetTints(&ThemeTints());
  Launch& launch = session.launch();
  launch.engine().LoadScene("Arena");
  session.Frames(2, kFrame);
  LevelPilot pilot(session);
  for (double t = 0; t < seconds; t += kFrame) {
    pilot.Act();
    session.Frame(kFrame);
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
  // It aims at the head, and the first level counts head-shots.
  EXPECT_GT(fight.tally.headShots, 0);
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

// Out of bullets with nothing to fight, the bot walks to the arena's ammunition station and stands
// in it until the gun is full again.
TEST(BotFightTest, RefillsAtTheAmmunitionStationWhenOutOfBullets) {
  SceneFiles::Install(OUTBREAK_GAME_ASSETS);
  MemoryStore profile;
  GameSession session({&profile, 2});
  session.input().SetTints(&ThemeTints());
  Launch& launch = session.launch();
  launch.engine().LoadScene("Arena");
  session.Frames(2, kFrame);
  for (const char* name : {"/Arena/Zombie 1", "/Arena/Zombie 2", "/Arena/Zombie 3"})
    launch.engine().FindPath(name)->SetActive(false);
  SceneObject* player = launch.engine().FindPath("/Arena/Player");
  auto* motor = player->GetComponent<CharacterMotor>();
  Gun* gun = motor->inventory()->GunInSlot(motor->EquippedSlot);
  ASSERT_TRUE(gun);
  gun->BulletInventory = 0;
  gun->LoadedBullets = 2;
  LevelPilot pilot(session);
  for (double t = 0; t < 40 && gun->BulletInventory < 800; t += kFrame) {
    pilot.Act();
    session.Frame(kFrame);
    pilot.Observe();
  }
  EXPECT_EQ(gun->BulletInventory, 800);
  const Vec3 feet = player->transform.position();
  EXPECT_LT(glm::length(Vec2(feet.x + 6, feet.z + 6)), 1.5f);
}

// Its guns dry, the bot takes the blade through its button and closes in on the zombie; the
// pistol loaded again is taken back through its button (the first levels show it).
TEST(BotFightTest, TakesTheBladeWhenTheGunsRunDryAndAGunBackWhenLoaded) {
  SceneFiles::Install(OUTBREAK_GAME_ASSETS);
  MemoryStore profile;
  GameSession session({&profile, 3});
  session.input().SetTints(&ThemeTints());
  Launch& launch = session.launch();
  Prefs::SetInt(keys::CurrentSelectedLevel, 1);
  launch.engine().LoadScene("GamePlay");
  session.Frames(2, kFrame);
  GameStateManager* gsm = GameStateManager::instance;
  ASSERT_TRUE(gsm && gsm->currentPlayer && ObjectPool::instance);
  SceneObject& player = *gsm->currentPlayer;
  auto* motor = player.GetComponent<CharacterMotor>();
  for (int slot = 2; slot <= 8; ++slot)
    if (Gun* gun = motor->inventory()->GunInSlot(slot))
      gun->LoadedBullets = gun->BulletInventory = 0;
  SceneObject* zombie = ObjectPool::instance->GetObjectForType(
      "Zombie", true, player.transform.position() + Vec3(0, 0, 5));
  ASSERT_TRUE(zombie);
  int fallen = 0;
  zombie->GetComponent<HealthComponent>()->Died.push_back([&fallen] { ++fallen; });
  LevelPilot pilot(session);
  bool bladeTaken = false;
  for (double t = 0; t < 30 && !fallen; t += kFrame) {
    pilot.Act();
    session.Frame(kFrame);
    pilot.Observe();
    bladeTaken = bladeTaken || motor->EquippedSlot == 1;
  }
  EXPECT_TRUE(bladeTaken);
  EXPECT_EQ(fallen, 1);
  EXPECT_EQ(pilot.tally().shotsFired, 0);
  // Bullets again: the pistol's button.
  motor->inventory()->GunInSlot(2)->BulletInventory = 24;
  for (int frame = 0; frame < 40 && motor->EquippedSlot != 2; ++frame) {
    pilot.Act();
    session.Frame(kFrame);
    pilot.Observe();
  }
  EXPECT_EQ(motor->EquippedSlot, 2);
}

struct WaveFight {
  int fallen = 0;
  int kills = 0;
  int healthPacks = 0;
  int bombs = 0;
  bool playerAlive = false;
  uint64_t hash = 0;
};

// Level 2 of the gameplay scene, the player hurt, with one health pack and one grenade, and three
// zombies a wave hands out of the level's pool ahead of it.
WaveFight FightAWave(uint32_t seed) {
  SceneFiles::Install(OUTBREAK_GAME_ASSETS);
  MemoryStore profile;
  AsAPlayerWhoCameThisFar({2, false}, profile);
  GameSession session({&profile, seed});
  session.input().SetTints(&ThemeTints());
  Launch& launch = session.launch();
  Prefs::SetInt(keys::CurrentSelectedLevel, 2);
  Prefs::SetInt(keys::HealthQuantity, 1);
  Prefs::SetInt(keys::BombQuantity, 1);
  launch.engine().LoadScene("GamePlay");
  session.Frames(2, kFrame);
  WaveFight fight;
  GameStateManager* gsm = GameStateManager::instance;
  if (!gsm || !gsm->currentPlayer || !ObjectPool::instance) return fight;
  SceneObject& player = *gsm->currentPlayer;
  auto* health = player.GetComponent<HealthComponent>();
  health->Health = 0.3f * health->MaxHealth;
  const Vec3 feet = player.transform.position();
  // A zombie's body goes back to the pool a while after it falls, to be handed out again: its
  // fall is counted as it happens.
  for (Vec3 offset : {Vec3(0, 0, 9), Vec3(3, 0, 10), Vec3(-3, 0, 10)})
    if (SceneObject* zombie = ObjectPool::instance->GetObjectForType("Zombie", true, feet + offset))
      zombie->GetComponent<HealthComponent>()->Died.push_back([&fight] { ++fight.fallen; });
  LevelPilot pilot(session);
  for (double t = 0; t < 40; t += kFrame) {
    pilot.Act();
    session.Frame(kFrame);
    pilot.Observe();
  }
  fight.kills = pilot.tally().kills;
  fight.healthPacks = Prefs::GetInt(keys::HealthQuantity);
  fight.bombs = Prefs::GetInt(keys::BombQuantity);
  fight.playerAlive = player.GetComponent<CharacterMotor>()->isAlive;
  fight.hash = WorldHash(launch.engine(), profile);
  return fight;
}

// Hurt, the bot taps the health button; at the crowd it throws its grenade, and it shoots the
// zombies down.
TEST(BotFightTest, HealsWhenLowAndFightsAWaveInALevel) {
  const WaveFight fight = FightAWave(5);
  EXPECT_EQ(fight.healthPacks, 0);
  EXPECT_EQ(fight.bombs, 0);
  EXPECT_GE(fight.fallen, 3);
  EXPECT_GE(fight.kills, 3);
  EXPECT_TRUE(fight.playerAlive);
}

// The same in a level: the pool, random rewards and drops, the HUD's notices and the level's end.
TEST(BotFightTest, TheSameWaveTwiceEndsTheSame) {
  const WaveFight first = FightAWave(13);
  const WaveFight second = FightAWave(13);
  EXPECT_GE(first.fallen, 3);
  EXPECT_EQ(first.hash, second.hash);
}

}  // namespace
}  // namespace outbreak
