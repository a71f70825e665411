/*
 * Exercises how a character's health is set, spent, restored and paid out on death, with fights
 * built by EnemiesFixture. Most tests write the level preferences first, create characters, then
 * run one frame so that Start fills in the health, and only then deal, kill or overwrite values.
 * Deaths feed static counters shared by all characters of a health type; the coordinator picks up
 * the CharacterHealth count on a later frame, and the kill rules turn level and count into a level
 * event. Timed effects are checked just before and just after they fall due.
 */
#include "enemies/character_health.h"

#include <cmath>

#include "enemies/character_health1.h"
#include "enemies/rewards_money.h"
#include "platform/engine/log.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/gun.h"
#include "platform/ui/image.h"
#include "tests/enemies/enemies_fixture.h"

namespace outbreak {
namespace {

class CharacterHealthTest : public EnemiesFixture {
 protected:
  // The object must carry a CharacterHealth, as the lookup is dereferenced unchecked; objects with
  // a CharacterHealth1 need their own reference.
  CharacterHealth& HealthOf(SceneObject& o) { return *o.GetComponent<CharacterHealth>(); }
};

// One row of the health table: the first three fields become preferences, while boss is set on the
// component itself.
struct MaxHealthCase {
  int level;
  bool upgraded;
  bool endless;
  bool boss;
  float expected;
};

class MaxHealthByLevel : public CharacterHealthTest,
                         public ::testing::WithParamInterface<MaxHealthCase> {};

// The order matters: preferences and isBoss have to be in place before the first frame, because
// that is when Start works out the maximum and fills Health to it.
TEST_P(MaxHealthByLevel, StartSetsTheLevelsMaximumAndFullHealth) {
  const MaxHealthCase& c = GetParam();
  Level(c.level, c.upgraded);
  if (c.endless) Prefs::SetInt(keys::UnlimitedLevel, 101);
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  HealthOf(zombie).isBoss = c.boss;
  Frames(1);
  EXPECT_EQ(HealthOf(zombie).MaxHealth, c.expected);
  EXPECT_EQ(HealthOf(zombie).Health, c.expected);
}

// The upgrade matters on some levels only: level 3 gives 1200 without it and 200 with it, yet
// level 6 gives 250 without it. A boss gets 1200 both on a story level and in the endless one.
INSTANTIATE_TEST_SUITE_P(
    Levels, MaxHealthByLevel,
    ::testing::Values(
        MaxHealthCase{0, false, false, false, 160}, MaxHealthCase{2, true, false, false, 160},
        MaxHealthCase{3, false, false, false, 1200}, MaxHealthCase{3, true, false, false, 200},
        MaxHealthCase{5, false, false, false, 1200}, MaxHealthCase{5, true, false, false, 250},
        MaxHealthCase{6, false, false, false, 250}, MaxHealthCase{17, true, false, false, 402},
        MaxHealthCase{19, true, false, false, 450}, MaxHealthCase{20, true, false, false, 1200},
        MaxHealthCase{6, false, false, true, 1200},
        // The endless level without the upgrade, on whatever level is selected.
        MaxHealthCase{9, false, true, false, 160}, MaxHealthCase{9, true, true, false, 300},
        MaxHealthCase{9, false, true, true, 1200}));

TEST_F(CharacterHealthTest, DealAndHealKeepHealthInRangeAndIgnoreBadAmounts) {
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Frames(1);
  CharacterHealth& h = HealthOf(zombie);
  // Set after the first frame, since Start would otherwise replace both values with the level's
  // own.
  h.MaxHealth = 100;
  h.Health = 95;
  h.Heal(10);
  EXPECT_EQ(h.Health, 100);
  // Damage is scaled before it is taken off: 30 at 0.5 costs 15, so 100 falls to 85.
  h.DamageMultiplier = 0.5f;
  h.Deal(30);
  EXPECT_EQ(h.Health, 85);
  // Health is not reset between rounds, so one bad amount getting through would show. Infinity is
  // refused outright instead of being clamped to a kill or a full heal.
  for (float bad : {std::nanf(""), -5.0f, INFINITY}) {
    h.Deal(bad);
    h.Heal(bad);
    EXPECT_EQ(h.Health, 85) << bad;
  }
  // A finite amount times a NaN multiplier is NaN too, so the scaled damage has to be checked as
  // well as the amount passed in.
  h.DamageMultiplier = std::nanf("");
  h.Deal(10);
  EXPECT_EQ(h.Health, 85);
}

// A rule fires on an exact count for its level, not from that count upwards: level 3 ends at 28
// but does nothing at 27 or 105, and level 19 has a rule at both 28 and 105.
TEST(KillRules, CountsThatEndOrAdvanceALevel) {
  struct Case {
    int level, deaths;
    KillRule rule;
  } cases[] = {
      {9, 105, KillRule::CompleteLevel},
      {9, 28, KillRule::None},
      {19, 105, KillRule::CompleteLevel},
      {19, 28, KillRule::LevelControllerCompletes},
      {16, 25, KillRule::EnableCheckpoint},
      {16, 28, KillRule::None},
      {12, 28, KillRule::None},
      {3, 28, KillRule::LevelControllerCompletes},
      {3, 27, KillRule::None},
      {3, 105, KillRule::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KillRuleAt(c.level, c.deaths), c.rule) << c.level << " " << c.deaths;
  // The simple rule takes no level, and its count is 20 where the other table uses 28.
  EXPECT_EQ(SimpleKillRuleAt(20), KillRule::LevelControllerCompletes);
  EXPECT_EQ(SimpleKillRuleAt(28), KillRule::None);
}

TEST_F(CharacterHealthTest, The105thDeathOnLevel9CompletesTheLevelAndTheCoordinatorShowsTheCount) {
  Level(9);
  GameStateManager& gsm = Coordinator();
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Frames(1);
  // Starting the shared counter at 104 lets a single kill reach the 105 that level 9 asks for.
  CharacterHealth::totalKilledEnemies = 104;
  Kill(zombie);
  EXPECT_EQ(HealthOf(zombie).killed, 105);
  EXPECT_TRUE(gsm.IsCallPending("LevelCompleteSecond"));
  Frames(1);
  EXPECT_EQ(gsm.totalkilledZombies, 105);
}

TEST_F(CharacterHealthTest, TheCoordinatorCountsEveryDeathNotOnlyTheLatestCharacters) {
  Level(4);
  GameStateManager& gsm = Coordinator();
  // The victim is the older of the two, so a coordinator reading the count from the newest
  // character would miss this death.
  SceneObject& first = Enemy("First", Vec3(0.0f));
  Enemy("Latest", Vec3(3, 0, 0));
  Frames(1);
  Kill(first);
  Frames(1);
  EXPECT_EQ(gsm.totalkilledZombies, 1) << "the latest character made is still alive";
}

// A wave group switched on or a boss made mid-level brings health components of its own; the
// level's count, which the screen shows and the kill rules read, goes on from where it stood.
TEST_F(CharacterHealthTest, ACharacterMadeMidLevelKeepsTheLevelsCount) {
  Level(4);
  GameStateManager& gsm = Coordinator();
  SceneObject& first = Enemy("First", Vec3(0.0f));
  Frames(1);
  Kill(first);
  SceneObject& boss = Enemy("Boss", Vec3(3, 0, 0));
  SceneObject& mutant = engine.CreateObject("Mutant");
  mutant.AddComponent<CharacterMotor>().isEnemy = true;
  auto& simple = mutant.AddComponent<CharacterHealth1>();
  Frames(1);
  // Both newcomers have started by now; a counter reset in their Start would read 0 here.
  EXPECT_EQ(CharacterHealth::totalKilledEnemies, 1);
  Kill(boss);
  // The mutant's death goes to CharacterHealth1's own counter, so the coordinator's total below is
  // 2, from First and Boss, and not 3.
  simple.Deal(1000);
  Frames(1);
  EXPECT_EQ(HealthOf(boss).killed, 2);
  EXPECT_EQ(gsm.totalkilledZombies, 2);
  // Repeats the check for the second counter: another component of each type starts, and the
  // mutant's one death must still stand.
  Enemy("Late", Vec3(6, 0, 0));
  SceneObject& late = engine.CreateObject("Late Mutant");
  late.AddComponent<CharacterMotor>().isEnemy = true;
  late.AddComponent<CharacterHealth1>();
  Frames(1);
  EXPECT_EQ(CharacterHealth1::totalKilledEnemies, 1);
}

// The counterpart of the 105th death: 27 plus this kill makes 28, a count that ends levels 3 and
// 19 but has no rule on level 9.
TEST_F(CharacterHealthTest, The28thDeathOnLevel9EndsNothing) {
  Level(9);
  GameStateManager& gsm = Coordinator();
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  Frames(1);
  CharacterHealth::totalKilledEnemies = 27;
  Kill(zombie);
  EXPECT_FALSE(gsm.IsCallPending("LevelCompleteSecond"));
}

TEST_F(CharacterHealthTest, ThePlayersDeathCountsAndFailsTheLevelFiveSecondsLater) {
  GameStateManager& gsm = Coordinator();
  Player();
  Frames(1);
  // Taken before the kill, so that any payment for the player's own death would show as a
  // difference.
  const int cash = Cash();
  Kill(*player);
  EXPECT_EQ(HealthOf(*player).killed, 1);
  EXPECT_TRUE(gsm.IsCallPending("LevelFailed"));
  EXPECT_EQ(Cash(), cash) << "the player's death pays nothing";
}

TEST_F(CharacterHealthTest, ABulletRewardGoesToEveryActiveGunAndNoneToBladesOrHiddenGuns) {
  Player();
  SceneObject& zombie = Enemy("Zombie", Vec3(0, 0, 5), RewadedType::Bullet);
  Frames(1);
  const int pistol = PlayerGun(2).BulletInventory, rifle = PlayerGun(3).BulletInventory,
            hidden = PlayerGun(4).BulletInventory;
  Kill(zombie);
  // The amount is rolled once per death and shared: if the pistol gains 7, the rifle must gain
  // exactly 7 as well.
  const int n = PlayerGun(2).BulletInventory - pistol;
  EXPECT_GE(n, 5);
  EXPECT_LE(n, 9);
  EXPECT_EQ(PlayerGun(3).BulletInventory - rifle, n);
  EXPECT_EQ(PlayerGun(4).BulletInventory, hidden);
}

TEST_F(CharacterHealthTest, MoneyAndHealthRewardsPayWithinTheirRanges) {
  Player();
  SceneObject& a = Enemy("A", Vec3(0, 0, 5), RewadedType::Money);
  SceneObject& b = Enemy("B", Vec3(2, 0, 5), RewadedType::Health);
  Frames(1);
  // A known starting point set after Start has filled the health; a reward of 5 to 9 then lands
  // between 105 and 109.
  HealthOf(*player).Health = 100;
  Kill(a);
  EXPECT_GE(Cash(), 5);
  EXPECT_LE(Cash(), 9);
  Kill(b);
  EXPECT_GE(HealthOf(*player).Health, 105);
  EXPECT_LE(HealthOf(*player).Health, 109);
}

// Five seconds after its death a pooled body with a reward comes back to life as a free copy in
// the pool; one the pool cannot take back stays down where it fell, and so does one without a
// reward.
TEST_F(CharacterHealthTest, APooledEnemyWithARewardDropsItAndIsBackInThePoolFiveSecondsLater) {
  Floor();
  SceneObject& coin = RewardTemplate<RewardsMoney>("Coin");
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f), RewadedType::Money, &coin);
  SceneObject& stray = Enemy("Stray", Vec3(-3, 0, 0), RewadedType::Money, &coin);
  SceneObject& without = Enemy("Plain", Vec3(3, 0, 0));
  // Three spare coins and no spare zombies, so whatever later turns up in the zombie's list has
  // been returned there.
  ObjectPool& pool = Pool({&coin, &zombie}, {3, 0});
  Frames(1);
  Kill(zombie);
  Kill(stray);
  Kill(without);
  // Two of the three coins are out, one for each body with a reward template; the stray draws one
  // although the pool does not hold its kind.
  EXPECT_EQ(pool.pooledObjects[0].size(), 1u);
  RunFor(4.9);
  EXPECT_FALSE(zombie.GetComponent<CharacterMotor>()->isAlive);
  RunFor(0.2);
  EXPECT_TRUE(zombie.GetComponent<CharacterMotor>()->isAlive);
  EXPECT_FALSE(HealthOf(zombie).IsDead());
  EXPECT_EQ(HealthOf(zombie).Health, HealthOf(zombie).MaxHealth);
  EXPECT_FALSE(zombie.activeSelf());
  ASSERT_EQ(pool.pooledObjects[1].size(), 1u);
  EXPECT_EQ(pool.pooledObjects[1][0].get(), &zombie);
  EXPECT_FALSE(stray.GetComponent<CharacterMotor>()->isAlive) << "no pool takes it: it stays down";
  EXPECT_TRUE(stray.activeSelf());
  EXPECT_EQ(HealthOf(stray).Health, 0);
  RunFor(10);
  EXPECT_FALSE(without.GetComponent<CharacterMotor>()->isAlive) << "no reward: it never comes back";
  EXPECT_EQ(HealthOf(without).Health, 0);
}

TEST_F(CharacterHealthTest, ABodyThatDiesCompletelyLeavesAfterFiveSecondsAndSaysWhenItHasNoReward) {
  SceneObject& zombie = Enemy("Zombie", Vec3(0.0f));
  HealthOf(zombie).CanDieCompletely = true;
  // The Ref turns false once the object is destroyed, whereas the plain reference must not be
  // touched after that.
  Ref<SceneObject> ref(&zombie);
  Frames(1);
  Kill(zombie);
  EXPECT_TRUE(Logged("AfterDeathReward no Assign to Zombie"));
  RunFor(4.9);
  EXPECT_TRUE(ref);
  RunFor(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(CharacterHealthTest, ThePlayersHitsFlashTheDamageOverlayForOneAndAHalfSeconds) {
  SceneObject& overlay = engine.CreateObject("Overlay");
  overlay.tag = "ScreenDemage";
  Image& image = overlay.AddComponent<Image>();
  image.SetEnabled(false);
  Player();
  SceneObject& zombie = Enemy("Zombie", Vec3(0, 0, 3));
  Frames(1);
  Hit hit;
  hit.Damage = 10;
  // The enemy is hit first, while the overlay is still off, so a flash wrongly caused by it could
  // not be mistaken for the player's.
  HealthOf(zombie).OnTakenHit(hit);
  EXPECT_FALSE(image.enabled()) << "enemies flash nothing";
  HealthOf(*player).OnTakenHit(hit);
  EXPECT_TRUE(image.enabled());
  RunFor(1.4);
  EXPECT_TRUE(image.enabled());
  RunFor(0.2);
  EXPECT_FALSE(image.enabled());
}

// The two health types are separate components: each Get finds its own type only, and a mutant's
// death leaves the CharacterHealth counter at 0. It pays 20 to 29, against 5 to 9 for an ordinary
// money reward.
TEST_F(CharacterHealthTest, TheSecondHealthHasItsOwnCountAndRicherMoney) {
  SceneObject& o = engine.CreateObject("Mutant");
  o.AddComponent<CharacterMotor>().isEnemy = true;
  auto& h = o.AddComponent<CharacterHealth1>();
  Enemy("Zombie", Vec3(0, 0, 3));
  Frames(1);
  EXPECT_EQ(h.MaxHealth, 100);
  EXPECT_EQ(h.Health, 100);
  EXPECT_EQ(CharacterHealth1::Get(&o), &h);
  EXPECT_EQ(CharacterHealth::Get(&o), nullptr);
  h.Deal(1000);
  EXPECT_EQ(h.killed, 1);
  EXPECT_EQ(CharacterHealth::totalKilledEnemies, 0);
  EXPECT_GE(Cash(), 20);
  EXPECT_LE(Cash(), 29);
}

}  // namespace
}  // namespace outbreak
