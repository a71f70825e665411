/*
 * Checks the managers that stage fights: which copies they take from the pool, what health and
 * weapon damage they write, and what a reported death sets off. A manager acts once its object is
 * active, so a test sets it up in full, then calls Release and runs a frame. From then on
 * EnemyDeath takes a zombie off the list, returns it to the pool and, by the settings, brings out
 * a hidden one, refills the stream or ends the wave. WarmPool comes before Release wherever
 * written health has to last.
 */
#include <algorithm>

#include "enemies/character_health1.h"
#include "enemies/delay_zombies.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_manager1.h"
#include "enemies/rewards_money.h"
#include "platform/engine/random.h"
#include "platform/kit/character_motor.h"
#include "platform/kit/melee.h"
#include "platform/physics/box_collider.h"
#include "scripting/enable_object.h"
#include "scripting/mission_progression.h"
#include "tests/enemies/wave_fixture.h"

namespace outbreak {
namespace {

class WaveManagersTest : public WaveFixture {};

// Follows the equipped slot to the item in the right hand and its Melee. Nothing is checked on the
// way, so it is only for zombies that hold a melee weapon.
Melee& MeleeOf(const Ref<SceneObject>& zombie) {
  return *zombie->GetComponent<CharacterMotor>()->RightHandItem()->GetComponent<Melee>();
}

TEST(ZombieSettings, EveryHealthRangeDrawsWithinItsBoundsAndOnlyTheFirstSetsTheCurrentHealth) {
  struct Case {
    HealthRange range;
    float from, to;
  };
  const Case cases[] = {
      {HealthRange::TenToTweenty, 10, 20},     {HealthRange::TweentyToThirty, 20, 30},
      {HealthRange::ThirtytoFourty, 30, 40},   {HealthRange::FourtytoFifty, 40, 50},
      {HealthRange::FiftytoSixty, 50, 60},     {HealthRange::SixtytoSeventy, 60, 70},
      {HealthRange::SeventytoEighty, 70, 80},  {HealthRange::EightytoNinety, 80, 90},
      {HealthRange::Ninetytohundred, 90, 100}, {HealthRange::Hundred, 100, 100},
  };
  // A fixed seed makes the draws repeatable, so the checks on their spread cannot fail now and
  // then by chance.
  Random::Seed(7);
  for (const Case& c : cases) {
    float low = 1e9f, high = -1e9f;
    for (int n = 0; n < 2000; ++n) {
      const float v = DrawMaxHealth(EnemyHealthType::HealthRang, c.range);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    EXPECT_GE(low, c.from) << static_cast<int>(c.range);
    EXPECT_LE(high, c.to) << static_cast<int>(c.range);
    // Each range is at most ten wide; the small excess leaves room for float rounding.
    EXPECT_LT(high - low, 10.001f);
    // Hundred has equal ends and so no spread. In the other ranges 2000 even draws over ten units
    // lie about 0.005 apart, so a spread above 9.5 is to be expected.
    if (c.from != c.to) {
      EXPECT_GT(high - low, 9.5f) << "the whole range is drawn";
    }
    EXPECT_EQ(AlsoSetsCurrentHealth(EnemyHealthType::HealthRang, c.range),
              c.range == HealthRange::TenToTweenty);
  }
  // The range passed along here would give 10 to 20, so results from 60 up show that this health
  // type ignores it.
  float low = 1e9f;
  for (int n = 0; n < 2000; ++n)
    low = std::min(low, DrawMaxHealth(EnemyHealthType::Random50to100, HealthRange::TenToTweenty));
  EXPECT_GE(low, 60) << "'Random50to100' starts at 60";
  EXPECT_LT(low, 60.5f);
  // TenToTweenty is not enough by itself: the type must be HealthRang too before the current
  // health is set.
  EXPECT_FALSE(AlsoSetsCurrentHealth(EnemyHealthType::Random50to100, HealthRange::TenToTweenty));
}

TEST(ZombieSettings, TheDamageTableByFistOrOtherWeapon) {
  using Z = ZombieDamageToPlayer;
  struct Case {
    Z setting;
    float fist, blade;  // -1: the weapon keeps its damage
  };
  // A fist gets the number the setting names and another weapon gets 10 throughout; FourtyFive
  // gives no value for either.
  const Case cases[] = {
      {Z::Five, 5, 10},         {Z::Ten, 10, 10},    {Z::Fifteen, 15, 10},    {Z::Tweenty, 20, 10},
      {Z::TweentyFive, 25, 10}, {Z::Thirty, 30, 10}, {Z::ThirtyFive, 35, 10}, {Z::Fourty, 40, 10},
      {Z::FourtyFive, -1, -1},  {Z::Fifty, 50, 10},
  };
  // The missing value becomes -1, which no damage in the table uses, so one comparison covers both
  // outcomes.
  for (const Case& c : cases) {
    EXPECT_EQ(MeleeDamageFor(c.setting, WeaponType::Fist).value_or(-1), c.fist)
        << static_cast<int>(c.setting);
    EXPECT_EQ(MeleeDamageFor(c.setting, WeaponType::Machete).value_or(-1), c.blade)
        << static_cast<int>(c.setting);
  }
}

TEST_F(WaveManagersTest, AWaveTakesOneCopyPerSlotAtItsPointWithTheSettingsWritten) {
  SceneObject& walker = ZombieTemplate("Walker");
  SceneObject& runner = ZombieTemplate(ZombieSpec{"Runner", true, WeaponType::Machete, 7});
  // Six copies of each, so neither list can run dry whichever template the six slots draw.
  ObjectPool& pool = Pool({&walker, &runner}, {6, 6});
  WarmPool(pool);
  // A mark written after warming: if the manager touched the current health, it would no longer
  // read 42.
  for (const auto& list : pool.pooledObjects)
    for (const auto& copy : list) copy->GetComponent<CharacterHealth>()->Health = 42;
  auto& m = Manager<EnemyManager>(walker, 6);
  // Two of the six entries become runners. A slot draws its template from this array, while its
  // spawn point goes by the slot's own index.
  m.enemyZomie[1] = Ref<SceneObject>(&runner);
  m.enemyZomie[4] = Ref<SceneObject>(&runner);
  m.healthRange = HealthRange::Hundred;
  m.zombieDamageToPlayer = ZombieDamageToPlayer::Fifty;
  // A leftover count on purpose, which the start has to bring back to 0.
  m.optimizerCount = 3;
  Release(m);
  Frames(1);
  EXPECT_EQ(EnemyManager::instance, &m);
  EXPECT_EQ(m.optimizerCount, 0);
  ASSERT_EQ(m.ZombieDebugList.size(), 6u);
  int walkers = 0;
  for (size_t i = 0; i < 6; ++i) {
    const Ref<SceneObject>& z = m.ZombieDebugList[i];
    EXPECT_TRUE(z->activeInHierarchy());
    EXPECT_EQ(z->transform.position(), m.zombiesPositions[i]->transform.position());
    auto* health = z->GetComponent<CharacterHealth>();
    EXPECT_EQ(health->MaxHealth, 100);
    // Hundred writes the maximum alone: the copy keeps the health it came back with.
    EXPECT_EQ(health->Health, 42);
    const bool fist = z->name == "Walker";
    walkers += fist;
    // The Fifty row of the damage table: 50 for the walker's fist, 10 for the runner's Machete.
    EXPECT_EQ(MeleeOf(z).Damage, fist ? 50 : 10);
  }
  EXPECT_GT(walkers, 0);
  EXPECT_LT(walkers, 6) << "each slot draws its template (seeded draw)";
}

TEST_F(WaveManagersTest, TenToTweentySetsBothHealthsAndFourtyFiveLeavesTheWeapon) {
  SceneObject& walker = ZombieTemplate("Walker");
  WarmPool(Pool({&walker}, {3}));
  auto& m = Manager<EnemyManager>(walker, 3);
  // The health range keeps its default, TenToTweenty, the one range that writes the current health
  // along with the maximum.
  m.zombieDamageToPlayer = ZombieDamageToPlayer::FourtyFive;
  Release(m);
  Frames(1);
  ASSERT_EQ(m.ZombieDebugList.size(), 3u);
  for (const auto& z : m.ZombieDebugList) {
    auto* health = z->GetComponent<CharacterHealth>();
    EXPECT_GE(health->MaxHealth, 10);
    EXPECT_LE(health->MaxHealth, 20);
    EXPECT_EQ(health->Health, health->MaxHealth);
    // Seven is the damage ZombieSpec gives by default, so the weapon was left alone.
    EXPECT_EQ(MeleeOf(z).Damage, 7);
  }
}

TEST_F(WaveManagersTest, AFirstLifeTakesTheLevelsHealthOverTheManagersValue) {
  SceneObject& walker = ZombieTemplate("Walker");
  // No WarmPool here: the copies start for the first time after the manager has taken them, and
  // that start writes the level's health over the manager's 100.
  Pool({&walker}, {2});
  Frames(1);
  auto& m = Manager<EnemyManager>(walker, 2);
  m.healthRange = HealthRange::Hundred;
  Release(m);
  Frames(1);
  for (const auto& z : m.ZombieDebugList)
    EXPECT_NE(z->GetComponent<CharacterHealth>()->MaxHealth, 100);
}

TEST_F(WaveManagersTest, AZombieWithoutAWeaponIsSkippedQuietlyUnderFiveAndWithALineOtherwise) {
  SceneObject& bare = ZombieTemplate(ZombieSpec{"Bare", false});
  WarmPool(Pool({&bare}, {4}));
  // The damage setting stays at its default, Five, which passes over an unarmed zombie in silence.
  auto& five = Manager<EnemyManager>(bare, 1);
  Release(five);
  Frames(1);
  EXPECT_EQ(five.ZombieDebugList.size(), 1u);
  EXPECT_FALSE(std::any_of(Log::Lines().begin(), Log::Lines().end(), [](const std::string& l) {
    return l.find("holds no melee weapon") != std::string::npos;
  }));
  // Four copies were pooled, so this second manager finds one free while the first still holds its
  // own.
  auto& ten = Manager<EnemyManager>(bare, 1);
  ten.zombieDamageToPlayer = ZombieDamageToPlayer::Ten;
  Release(ten);
  Frames(1);
  EXPECT_EQ(ten.ZombieDebugList.size(), 1u);
  EXPECT_TRUE(
      Logged("EnemyManager on /Waves: \"Bare\" holds no melee weapon; its damage is not set"));
}

TEST_F(WaveManagersTest, ShortArraysEmptyTemplatesAndAnEmptyPoolSkipThatSpawnWithOneLine) {
  SceneObject& walker = ZombieTemplate("Walker");
  WarmPool(Pool({&walker}, {3}));
  // Five slots meet three pooled copies: zombies 0 to 2 take them, 3 finds the pool empty and 4
  // fails for want of a point.
  auto& m = Manager<EnemyManager>(walker, 5);
  m.zombiesPositions.resize(4);  // slot 4 has no point
  m.IsSpawnMutent = true;
  // Mutant 0 asks for the same Walker list, empty by then because the zombies were served first;
  // mutant 1 fails on its missing template.
  m.HowMuchMutent = 2;
  m.Mutents = {Ref<SceneObject>(&walker)};  // mutant 1 has no template
  m.MutentPosition = Points(2);
  Release(m);
  Frames(1);
  // Three copies in the pool for four zombies with points and one mutant.
  EXPECT_EQ(m.ZombieDebugList.size(), 3u);
  EXPECT_TRUE(m.MutentDebugList.empty());
  EXPECT_TRUE(Logged("EnemyManager on /Waves: zombie 4 has no spawn point; that spawn is skipped"));
  EXPECT_TRUE(Logged("EnemyManager on /Waves: mutant 1 has no template; that spawn is skipped"));
  EXPECT_TRUE(
      Logged("EnemyManager on /Waves: the pool has no free \"Walker\"; that spawn is skipped"));
}

TEST_F(WaveManagersTest, WithoutAPoolNothingSpawnsAndAReportStillEndsTheWave) {
  SceneObject& walker = ZombieTemplate("Walker");
  SceneObject& next = engine.CreateObject("Next");
  next.SetActive(false);
  auto& m = Manager<EnemyManager>(walker, 2);
  m.EnableObjectAfterAllKills = Ref<SceneObject>(&next);
  Release(m);
  Frames(1);
  EXPECT_TRUE(m.ZombieDebugList.empty());
  EXPECT_TRUE(Logged("EnemyManager on /Waves: the level has no pool; \"Walker\" is not spawned"));
  // Null matches no zombie, but both lists are empty, and that is what ends the wave and switches
  // the object on.
  m.EnemyDeath(nullptr);
  RunFor(0.1);
  EXPECT_TRUE(next.activeSelf());
}

TEST_F(WaveManagersTest, MutantsTakeTheirHealthAndNoDamageSettingAndStayOutOfTheLimit) {
  SceneObject& walker = ZombieTemplate("Walker");
  SceneObject& mutant = ZombieTemplate(ZombieSpec{"Brute", true, WeaponType::Fist, 33});
  WarmPool(Pool({&walker, &mutant}, {2, 2}));
  // With no zombie slots and zombie spawning off, the mutants are alone in the wave.
  auto& m = Manager<EnemyManager>(walker, 0);
  m.IsSpawnZombie = false;
  m.IsSpawnMutent = true;
  m.HowMuchMutent = 2;
  m.MutentHealth = 500;
  m.Mutents = {Ref<SceneObject>(&mutant), Ref<SceneObject>(&mutant)};
  m.MutentPosition = Points(2);
  m.wantOptimized = true;
  // A limit of 0 would hide each mutant if it applied to them.
  m.maxEnemiesToShow = 0;
  m.zombieDamageToPlayer = ZombieDamageToPlayer::Ten;
  Release(m);
  Frames(1);
  ASSERT_EQ(m.MutentDebugList.size(), 2u);
  for (const auto& b : m.MutentDebugList) {
    EXPECT_EQ(b->GetComponent<CharacterHealth>()->MaxHealth, 500);
    // 33 is the template's own damage; the setting Ten would have turned this fist's damage into
    // 10.
    EXPECT_EQ(MeleeOf(b).Damage, 33);
    EXPECT_TRUE(b->activeSelf());
  }
}

TEST_F(WaveManagersTest, TheLimitShowsFiveOfEightAndEachDeathBringsOutTheNext) {
  SceneObject& walker = ZombieTemplate("Walker");
  ObjectPool& pool = Pool({&walker}, {8});
  WarmPool(pool);
  auto& m = Manager<EnemyManager>(walker, 8);
  // The limit itself keeps its default, which shows five.
  m.wantOptimized = true;
  Release(m);
  Frames(1);
  ASSERT_EQ(m.ZombieDebugList.size(), 8u);
  // EnemyDeath shortens the manager's list and shifts its indices; these pointers keep the
  // original slot numbers.
  std::vector<SceneObject*> spawned;
  for (const auto& z : m.ZombieDebugList) spawned.push_back(z.get());
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(spawned[i]->activeSelf(), i < 5) << i;
  // With slots 0 to 4 shown it stands at 4, the index of the last one shown.
  EXPECT_EQ(m.optimizerCount, 4);
  for (size_t dead = 0; dead < 3; ++dead) {
    // Deaths 0, 1 and 2 bring out slots 5, 6 and 7. Five stay active throughout while the list
    // shrinks from 8 to 5.
    m.EnemyDeath(spawned[dead]);
    EXPECT_FALSE(spawned[dead]->activeSelf());
    EXPECT_EQ(spawned[5 + dead]->activeSelf(), true) << "death " << dead;
    EXPECT_EQ(ActiveCount(m.ZombieDebugList), 5);
  }
  EXPECT_EQ(pool.pooledObjects[0].size(), 3u);
  // Below five in the list nothing changes any more.
  m.EnemyDeath(spawned[3]);
  // The list held five, all of them active; with no hidden zombie left, a death now lowers the
  // number shown.
  EXPECT_EQ(ActiveCount(m.ZombieDebugList), 4);
}

TEST_F(WaveManagersTest, AllBackEndsTheLevelOrSwitchesTheObjectOnAfterItsDelayEveryTime) {
  SceneObject& walker = ZombieTemplate("Walker");
  ObjectPool& pool = Pool({&walker}, {2});
  WarmPool(pool);
  GameStateManager& gsm = Coordinator();
  SceneObject& next = engine.CreateObject("Next");
  next.SetActive(false);
  auto& m = Manager<EnemyManager>(walker, 2);
  m.EnableObjectAfterAllKills = Ref<SceneObject>(&next);
  // The checks at 1.9 s and 2.1 s after the last death lie on either side of this delay.
  m.TimeToEnable = 2;
  Release(m);
  Frames(1);
  SceneObject* a = m.ZombieDebugList[0].get();
  SceneObject* b = m.ZombieDebugList[1].get();
  m.EnemyDeath(a);
  RunFor(3);
  EXPECT_FALSE(next.activeSelf()) << "one is still out";
  m.EnemyDeath(b);
  RunFor(1.9);
  EXPECT_FALSE(next.activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(next.activeSelf());
  // The level-complete flag is still off, so the end of the wave only switched the object on.
  EXPECT_FALSE(gsm.IsCallPending("LevelCompleteSecond"));
  EXPECT_EQ(pool.pooledObjects[0].size(), 2u);

  // A report for an object of neither list still goes to the pool and, the lists being empty,
  // runs the all-dead branch again: now the level ends.
  m.WantToLevelCompleteAfterAllEnemyKills = true;
  SceneObject* stray = pool.GetObjectForType("Walker", true);
  m.EnemyDeath(stray);
  EXPECT_FALSE(stray->activeSelf());
  EXPECT_EQ(pool.pooledObjects[0].size(), 2u);
  EXPECT_TRUE(gsm.IsCallPending("LevelCompleteSecond"));
}

TEST_F(WaveManagersTest, UnlimitedWavesRefillWithOneLeftAndNeverEndTheLevel) {
  SceneObject& walker = ZombieTemplate("Walker");
  WarmPool(Pool({&walker}, {8}));
  GameStateManager& gsm = Coordinator();
  SceneObject& next = engine.CreateObject("Next");
  next.SetActive(false);
  Level(3);
  auto& m = Manager<EnemyManager>(walker, 3);
  m.SpawnUnlimetedZombie = true;
  // Both endings are asked for on purpose, so that their absence at the end shows the endless
  // stream holding them back.
  m.WantToLevelCompleteAfterAllEnemyKills = true;
  m.EnableObjectAfterAllKills = Ref<SceneObject>(&next);
  Release(m);
  Frames(1);
  m.EnemyDeath(m.ZombieDebugList[0].get());
  EXPECT_EQ(m.ZombieDebugList.size(), 2u);
  m.EnemyDeath(m.ZombieDebugList[0].get());
  // The second death leaves 1, and a new wave of 3 joins it: 1 + 3 = 4.
  EXPECT_EQ(m.ZombieDebugList.size(), 4u) << "one left: a full new wave";
  // The list goes 3, 2, then 1, which refills it to 4, then 3. It never runs empty, so no ending
  // is reached.
  for (int n = 0; n < 4; ++n) m.EnemyDeath(m.ZombieDebugList[0].get());
  RunFor(1);
  EXPECT_FALSE(gsm.IsCallPending("LevelCompleteSecond"));
  EXPECT_FALSE(next.activeSelf());
}

// A held mission zone stops the stream of the manager its EnableObject switches on; the bodies
// still out come back and end the wave as a plain one would.
TEST_F(WaveManagersTest, ACompletedMissionZoneStopsTheStreamItGuards) {
  SceneObject& walker = ZombieTemplate("Walker");
  WarmPool(Pool({&walker}, {8}));
  Level(3);
  SceneObject& next = engine.CreateObject("Next");
  next.SetActive(false);
  auto& m = Manager<EnemyManager>(walker, 2);
  m.SpawnUnlimetedZombie = true;
  m.EnableObjectAfterAllKills = Ref<SceneObject>(&next);
  // Builds one zone. MissionProgression finds what to stop through the EnableObject, so both have
  // to sit on the same object.
  auto zone = [&](SceneObject* guarded) -> MissionProgression& {
    SceneObject& z = engine.CreateObject("Zone");
    auto& stay = z.AddComponent<BoxCollider>();
    stay.isTrigger = true;
    auto& enabler = z.AddComponent<EnableObject>();
    enabler.enableObjects = EnableObjects::Trigger_Enable;
    enabler.Object = Ref<SceneObject>(guarded);
    return z.AddComponent<MissionProgression>();
  };
  // Guarding an object without a wave manager there is nothing to stop.
  SceneObject& crate = engine.CreateObject("Crate");
  MissionProgression& plain = zone(&crate);
  MissionProgression& held = zone(&m.object());
  Release(m);
  Frames(1);
  // Close enough to the end for a single OnTriggerStay to complete the zone. The test makes that
  // call itself, with the zone's own collider, in place of a physics step.
  plain.CurrentProgression = 99;
  plain.OnTriggerStay(*plain.object().GetComponent<BoxCollider>());
  EXPECT_FALSE(plain.object().activeSelf());
  // Completing a zone that guards something else leaves this manager's stream running.
  EXPECT_TRUE(m.SpawnUnlimetedZombie);

  held.CurrentProgression = 99;
  held.OnTriggerStay(*held.object().GetComponent<BoxCollider>());
  EXPECT_FALSE(held.object().activeSelf());
  // Completion clears the flag but takes no zombie away: the two already out still have to be
  // reported.
  EXPECT_FALSE(m.SpawnUnlimetedZombie);
  // This death leaves one zombie, which would have called in a new wave while the stream was
  // running.
  m.EnemyDeath(m.ZombieDebugList[0].get());
  m.EnemyDeath(m.ZombieDebugList[0].get());
  EXPECT_TRUE(m.ZombieDebugList.empty()) << "no new wave once the stream has stopped";
  Frames(1);
  EXPECT_TRUE(next.activeSelf());
}

TEST_F(WaveManagersTest, OnLevel9TheEndlessWaveRefillsWithTenLeftButNotWhileMutantsAreOut) {
  SceneObject& walker = ZombieTemplate("Walker");
  SceneObject& brute = ZombieTemplate("Brute");
  // At most 22 walkers are out at once in this test, so thirty copies cover the refill.
  WarmPool(Pool({&walker, &brute}, {30, 1}));
  Level(9);
  auto& m = Manager<EnemyManager>(walker, 12);
  m.SpawnUnlimetedZombie = true;
  Release(m);
  Frames(1);
  m.EnemyDeath(m.ZombieDebugList[0].get());
  // One above the refill mark that level 9 uses, so nothing has been added yet.
  EXPECT_EQ(m.ZombieDebugList.size(), 11u);
  m.EnemyDeath(m.ZombieDebugList[0].get());
  // 12 - 2 leaves 10, and a full wave of 12 joins them: 22.
  EXPECT_EQ(m.ZombieDebugList.size(), 22u) << "ten left: a new wave";

  // A mutant out holds the refill back.
  m.MutentDebugList.emplace_back(engine.FindTemplate("Brute"));
  while (m.ZombieDebugList.size() > 5) m.EnemyDeath(m.ZombieDebugList[0].get());
  // The list went from 22 down past ten without a refill. One entry in the mutant list is enough
  // for that, here even a template that was never spawned.
  EXPECT_EQ(m.ZombieDebugList.size(), 5u);
}

TEST_F(WaveManagersTest,
       TheSecondManagerRefillsWithOneLeftAndWritesTheSimplerHealthForTwoSettings) {
  // The last field adds a CharacterHealth1, the component this manager writes for SixtytoSeventy.
  SceneObject& walker = ZombieTemplate(ZombieSpec{"Walker", true, WeaponType::Fist, 7, true});
  WarmPool(Pool({&walker}, {12}));
  Level(9);
  auto& m = Manager<EnemyManager1>(walker, 3);
  m.SpawnUnlimetedZombie = true;
  m.healthRange = HealthRange::SixtytoSeventy;
  Release(m);
  Frames(1);
  EXPECT_EQ(EnemyManager1::instance, &m);
  // Each manager class keeps an instance of its own, so releasing one kind leaves the other's
  // empty.
  EXPECT_EQ(EnemyManager::instance, nullptr);
  for (const auto& z : m.ZombieDebugList) {
    EXPECT_GE(z->GetComponent<CharacterHealth1>()->MaxHealth, 60);
    EXPECT_LE(z->GetComponent<CharacterHealth1>()->MaxHealth, 70);
  }
  m.EnemyDeath(m.ZombieDebugList[0].get());
  // Had the mark of ten applied here, this first death would already have brought a refill.
  EXPECT_EQ(m.ZombieDebugList.size(), 2u) << "level 9 changes nothing for this one";
  m.EnemyDeath(m.ZombieDebugList[0].get());
  // One left, plus a new wave of three.
  EXPECT_EQ(m.ZombieDebugList.size(), 4u);

  auto& ranged = Manager<EnemyManager1>(walker, 1);
  // Hundred goes to the usual CharacterHealth instead, as the check at the end shows.
  ranged.healthRange = HealthRange::Hundred;
  Release(ranged);
  Frames(1);
  EXPECT_EQ(ranged.ZombieDebugList[0]->GetComponent<CharacterHealth>()->MaxHealth, 100);
}

TEST_F(WaveManagersTest, ADeadPooledZombieComesBackFiveSecondsLaterIntoThePoolAndOutOfTheList) {
  SceneObject& coin = RewardTemplate<RewardsMoney>("Coin");
  SceneObject& walker = ZombieTemplate("Walker");
  // Set on the template before the pool is made, so that the copies carry the reward too.
  walker.GetComponent<CharacterHealth>()->AfterDeathReward = Ref<SceneObject>(&coin);
  ObjectPool& pool = Pool({&walker, &coin}, {2, 2});
  WarmPool(pool);
  auto& m = Manager<EnemyManager>(walker, 2);
  Release(m);
  Frames(1);
  SceneObject* first = m.ZombieDebugList[0].get();
  // No EnemyDeath call follows: the dead zombie reports itself, and the checks at 4.9 s and 5.1 s
  // lie on either side of that moment.
  Kill(*first);
  RunFor(4.9);
  EXPECT_EQ(m.ZombieDebugList.size(), 2u);
  RunFor(0.2);
  EXPECT_EQ(m.ZombieDebugList.size(), 1u);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.pooledObjects[0].size(), 1u);
  // The dead state is cleared by the time the copy is back, so its next hand-out does not begin as
  // a corpse.
  EXPECT_FALSE(first->GetComponent<CharacterHealth>()->IsDead());
}

TEST_F(WaveManagersTest, DelayZombiesReleasesTheNextGroupWhenTwoEnemiesOrFewerAreLeft) {
  // Enemies under a switched-off group are inactive with it, so a waiting group does not add to
  // the number left.
  auto group = [&](const std::string& name, int enemies) {
    SceneObject& g = engine.CreateObject(name);
    for (int n = 0; n < enemies; ++n) engine.CreateObject("Enemy", &g).tag = "Enemies";
    g.SetActive(false);
    return &g;
  };
  // C and D hold no enemies, so once C is out the count cannot keep D back; only the pace of one
  // group a frame can.
  std::vector<SceneObject*> groups = {group("A", 4), group("B", 4), group("C", 0), group("D", 0)};
  auto& delay = engine.CreateObject("Delay").AddComponent<DelayZombies>();
  for (SceneObject* g : groups) delay.Zombies.emplace_back(g);
  Frames(1);
  EXPECT_TRUE(groups[0]->activeSelf());
  // All four of A are active, above the limit of two, so more frames change nothing.
  Frames(3);
  EXPECT_FALSE(groups[1]->activeSelf());
  groups[0]->child(0).SetActive(false);
  Frames(1);
  EXPECT_FALSE(groups[1]->activeSelf()) << "three left";
  // Two left is already enough; the count does not have to fall below two.
  groups[0]->child(1).SetActive(false);
  Frames(1);
  EXPECT_TRUE(groups[1]->activeSelf());
  // Switching off B's four and then A as a whole leaves no enemy active, so the remaining groups
  // follow on successive frames.
  for (int n = 0; n < 4; ++n) groups[1]->child(static_cast<size_t>(n)).SetActive(false);
  groups[0]->SetActive(false);
  Frames(1);
  EXPECT_TRUE(groups[2]->activeSelf());
  EXPECT_FALSE(groups[3]->activeSelf()) << "one group a frame";
  Frames(1);
  EXPECT_TRUE(groups[3]->activeSelf());
  Frames(2);
  EXPECT_EQ(delay.i, 4);
}

}  // namespace
}  // namespace outbreak
