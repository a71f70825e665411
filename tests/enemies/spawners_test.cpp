/*
 * Steps spawners frame by frame and counts the copies that appear. A Spawner makes at most one
 * copy a frame and learns of deaths solely through killEnemy with its own ID, so the tests can
 * report deaths without removing a body, and dead enemies stay in the totals. SpawnersTest builds
 * spawners and their templates; SpawnManagerTest adds a SpawnManager, which spaces out the enemies
 * of a wave and moves on when EnemyDefeated has been called for all of them.
 */
#include <algorithm>

#include "enemies/character_health.h"
#include "enemies/spawn_manager.h"
#include "enemies/spawned_enemy.h"
#include "enemies/spawner.h"
#include "platform/kit/character_body.h"
#include "platform/kit/character_motor.h"
#include "tests/testing/launch_fixture.h"

namespace outbreak {
namespace {

// Hears the "setName" message a spawner sends each enemy it copies.
class NameListener : public Component {
 public:
  // 0 means no message has come: spawner IDs run from 1 to 499.
  int heard = 0;
  void setName(int id) { heard = id; }
  static void Describe(Reflect<NameListener>& r) {
    r.field("heard", &NameListener::heard);
    r.call("setName", &NameListener::setName);
  }
};
OUTBREAK_COMPONENT(NameListener)

class SpawnersTest : public LaunchFixture {
 protected:
  // The template is detached, so the tag count leaves it out, while its copies carry the tag and
  // are counted.
  SceneObject& EnemyTemplate(const std::string& name) {
    SceneObject& t = engine.CreateDetached(name);
    t.tag = "Enemies";
    t.AddComponent<NameListener>();
    engine.AddTemplate(name, t);
    return t;
  }
  // Each level gets a template with its own name, so a copy's name tells which level was used. The
  // spawner is moved and turned away from the defaults to show which of the two its copies take
  // over.
  Spawner& MakeSpawner(SpawnTypes type, EnemyLevels level = EnemyLevels::Easy) {
    SceneObject& o = engine.CreateObject("Spawner");
    o.transform.localPosition = Vec3(3, 0, 4);
    o.transform.SetRotation(YawRotation(90));
    auto& s = o.AddComponent<Spawner>();
    s.spawnType = type;
    s.enemyLevel = level;
    s.EasyEnemy = Ref<SceneObject>(&EnemyTemplate("Easy"));
    s.MediumEnemy = Ref<SceneObject>(&EnemyTemplate("Medium"));
    s.HardEnemy = Ref<SceneObject>(&EnemyTemplate("Hard"));
    s.BossEnemy = Ref<SceneObject>(&EnemyTemplate("Boss"));
    return s;
  }
  size_t Enemies() const { return engine.FindAllWithTag("Enemies").size(); }
  // Enemies copied each frame over `frames` frames.
  std::vector<size_t> PerFrame(int frames) {
    std::vector<size_t> counts;
    size_t before = Enemies();
    for (int n = 0; n < frames; ++n) {
      Frames(1);
      counts.push_back(Enemies() - before);
      before = Enemies();
    }
    return counts;
  }
};

TEST_F(SpawnersTest, OnceCopiesTheTemplateOfItsLevelTenFramesRunningThenStops) {
  Spawner& s = MakeSpawner(SpawnTypes::Once, EnemyLevels::Hard);
  EXPECT_EQ(PerFrame(12), (std::vector<size_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_FALSE(s.Spawn);
  const auto enemies = engine.FindAllWithTag("Enemies");
  for (SceneObject* e : enemies) {
    EXPECT_EQ(e->name, "Hard");
    EXPECT_EQ(e->transform.position(), Vec3(3, 0, 4));
    // Copies take the spawner's position but not its turn. The dot product of two rotations is 1
    // when they agree; a copy turned by the spawner's 90 degrees would give about 0.71.
    EXPECT_NEAR(glm::dot(e->transform.rotation(), IdentityRotation()), 1, 1e-5);
    EXPECT_EQ(e->GetComponent<NameListener>()->heard, s.spawnID());
  }
  EXPECT_GE(s.spawnID(), 1);
  EXPECT_LE(s.spawnID(), 499);
  // Clearing the scene and reporting a death are both tried, since a report is what makes a Normal
  // spawner refill.
  for (SceneObject* e : enemies) engine.Remove(*e);
  s.killEnemy(s.spawnID());
  Frames(3);
  EXPECT_EQ(Enemies(), 0u) << "once is once, whatever happens to them";
}

TEST_F(SpawnersTest, NormalKeepsItsCountAliveAsDeathsAreReportedUnderItsOwnID) {
  Spawner& s = MakeSpawner(SpawnTypes::Normal);
  s.totalEnemy = 3;
  EXPECT_EQ(PerFrame(5), (std::vector<size_t>{1, 1, 1, 0, 0}));
  // An ID that is not this spawner's must be ignored, or one spawner would refill for another's
  // losses.
  s.killEnemy(s.spawnID() + 1);
  EXPECT_EQ(PerFrame(2), (std::vector<size_t>{0, 0})) << "another spawner's death";
  // Two reports open two places among the three, hence one copy in each of the next two frames and
  // none in the third.
  s.killEnemy(s.spawnID());
  s.killEnemy(s.spawnID());
  EXPECT_EQ(PerFrame(3), (std::vector<size_t>{1, 1, 0}));
  s.disableSpawner(s.spawnID() + 1);
  EXPECT_TRUE(s.Spawn);
  s.disableSpawner(s.spawnID());
  EXPECT_FALSE(s.Spawn);
  // A death reported while the spawner is off still counts: nothing comes until it is enabled, and
  // then exactly one copy does.
  s.killEnemy(s.spawnID());
  EXPECT_EQ(PerFrame(2), (std::vector<size_t>{0, 0}));
  s.enableSpawner(s.spawnID());
  EXPECT_EQ(PerFrame(2), (std::vector<size_t>{1, 0}));
  s.Spawn = false;
  s.enableTrigger();
  EXPECT_TRUE(s.Spawn);
}

TEST_F(SpawnersTest, WaveStartsTheNextOnlyWhenTheLastWasAllReportedDeadForItsWaveCount) {
  Spawner& s = MakeSpawner(SpawnTypes::Wave);
  s.totalEnemy = 2;
  s.totalWaves = 2;
  // The first frame starts the wave, the next two spawn it.
  EXPECT_EQ(PerFrame(5), (std::vector<size_t>{0, 1, 1, 0, 0}));
  s.killEnemy(s.spawnID());
  EXPECT_EQ(PerFrame(2), (std::vector<size_t>{0, 0})) << "one still alive";
  // The second report empties the wave. The next one again spends a frame on starting before its
  // two enemies come, which gives 0, 1, 1, 0.
  s.killEnemy(s.spawnID());
  EXPECT_EQ(PerFrame(4), (std::vector<size_t>{0, 1, 1, 0}));
  s.killEnemy(s.spawnID());
  s.killEnemy(s.spawnID());
  EXPECT_EQ(PerFrame(5), (std::vector<size_t>{0, 0, 0, 0, 0})) << "two waves were all";
  // Two waves of two; the enemies reported dead were never taken out of the scene.
  EXPECT_EQ(Enemies(), 4u);
}

TEST_F(SpawnersTest, TimedWaveWithTheDefaultsSpawnsTenEveryThirtySecondsFiveTimesThenStops) {
  Spawner& s = MakeSpawner(SpawnTypes::TimedWave);
  RunFor(29.9);
  EXPECT_EQ(Enemies(), 0u);
  // Despite its name the value counts up: after 29.9 seconds it reads 29.9, not the 0.1 still to
  // go.
  EXPECT_NEAR(s.TimeTillWave(), 29.9, 0.05);
  // Each wave at 30 s, 60 s, ...: checked half a second after it and a tenth before the next.
  for (int wave = 1; wave <= 5; ++wave) {
    // 29.9 + 0.6 = 30.5 s, and the 29.4 below leads to 59.9 s. A pass adds exactly 30 s, so the
    // checks keep their place around each wave.
    RunFor(0.6);
    EXPECT_EQ(Enemies(), 10u * static_cast<size_t>(wave)) << "wave " << wave;
    RunFor(29.4);
    EXPECT_EQ(Enemies(), 10u * static_cast<size_t>(wave));
  }
  // The five passes end at 179.9 s. One more second crosses 180 s, where a sixth wave would be
  // due.
  RunFor(1);
  EXPECT_FALSE(s.Spawn);
  EXPECT_EQ(Enemies(), 50u);
}

TEST_F(SpawnersTest, AMissingTemplateSpawnsNothingAndSaysSoOnce) {
  Spawner& s = MakeSpawner(SpawnTypes::Normal, EnemyLevels::Boss);
  s.BossEnemy = {};
  // Several frames, so that a message written on each attempt would be counted more than once.
  Frames(5);
  EXPECT_EQ(Enemies(), 0u);
  EXPECT_TRUE(Logged("Spawner on /Spawner: no enemy template for its level; nothing spawns"));
  EXPECT_EQ(std::count(Log::Lines().begin(), Log::Lines().end(),
                       "Spawner on /Spawner: no enemy template for its level; nothing spawns"),
            1);
}

TEST_F(SpawnersTest, ASpawnedEnemyKeepsItsSpawnersIDAndReportsItsDeathToItAlone) {
  Spawner& s = MakeSpawner(SpawnTypes::Normal);
  s.totalEnemy = 2;
  SceneObject& walker = engine.CreateDetached("Walker");
  walker.tag = "Enemies";
  // Health supplies the death and SpawnedEnemy carries the ID to report it under, so the spawner
  // hears of it without the test calling killEnemy.
  walker.AddComponent<CharacterHealth>();
  walker.AddComponent<CharacterMotor>();
  walker.AddComponent<SpawnedEnemy>();
  engine.AddTemplate("Walker", walker);
  // Replaces the Easy template before the first frame, so that both copies of this spawner are
  // walkers and can be told from the other's "Boss" by name.
  s.EasyEnemy = Ref<SceneObject>(&walker);
  Spawner& other = MakeSpawner(SpawnTypes::Normal, EnemyLevels::Boss);
  other.totalEnemy = 1;
  Frames(3);
  ASSERT_EQ(engine.FindAllWithTag("Enemies").size(), 3u);
  std::vector<SceneObject*> walkers;
  for (SceneObject* e : engine.FindAllWithTag("Enemies"))
    if (e->name == "Walker") walkers.push_back(e);
  ASSERT_EQ(walkers.size(), 2u);
  EXPECT_EQ(walkers[0]->GetComponent<SpawnedEnemy>()->SpawnID, s.spawnID());
  walkers[0]->GetComponent<CharacterHealth>()->Deal(1e6f);
  Frames(2);
  // The dead one is still in the scene, so three plus its replacement; the other spawner stays
  // at its one.
  EXPECT_EQ(engine.FindAllWithTag("Enemies").size(), 4u);
}

class SpawnManagerTest : public SpawnersTest {
 protected:
  SpawnManager& Manager(std::vector<int> sizes) {
    SceneObject& o = engine.CreateObject("SpawnManager");
    // Kept inactive while waves and points are filled in, so the manager starts with complete
    // lists.
    o.SetActive(false);
    auto& m = o.AddComponent<SpawnManager>();
    SceneObject& enemy = EnemyTemplate("Raider");
    for (int n : sizes) m.Waves.push_back({n, Ref<SceneObject>(&enemy)});
    for (int i = 0; i < 3; ++i) {
      SceneObject& p = engine.CreateObject("Point");
      // The points lie at x = 0, 5 and 10, turned by 0, 30 and 60 degrees, so both position and
      // rotation tell them apart.
      p.transform.localPosition = Vec3(static_cast<float>(i) * 5, 0, 0);
      p.transform.SetRotation(YawRotation(30.0f * static_cast<float>(i)));
      m.SpawnPoints.emplace_back(&p);
    }
    o.SetActive(true);
    return m;
  }
};

// The first enemy comes in the first frame, the second after about 2 s and the third after about 4
// s. The checks stand just before and just after those times.
TEST_F(SpawnManagerTest, WavesOfThreeAndTwoTwoSecondsApartAndTheNextAfterTheLastDefeat) {
  SpawnManager& m = Manager({3, 2});
  Frames(1);
  EXPECT_EQ(Enemies(), 1u);
  RunFor(1.9);
  EXPECT_EQ(Enemies(), 1u);
  RunFor(0.2);
  EXPECT_EQ(Enemies(), 2u);
  RunFor(2);
  EXPECT_EQ(Enemies(), 3u);
  RunFor(10);
  EXPECT_EQ(Enemies(), 3u);
  for (SceneObject* e : engine.FindAllWithTag("Enemies")) {
    // Both parts must match the same point; one point's position with another's rotation does not
    // pass.
    bool atAPoint = false;
    for (const auto& p : m.SpawnPoints)
      atAPoint |= e->transform.position() == p->transform.position() &&
                  glm::dot(e->transform.rotation(), p->transform.rotation()) > 0.9999f;
    EXPECT_TRUE(atAPoint);
  }
  m.EnemyDefeated();
  m.EnemyDefeated();
  RunFor(3);
  EXPECT_EQ(Enemies(), 3u);
  EXPECT_EQ(m.currentWave(), 0);
  // The third defeat moves the wave number on within the call itself, while the new wave's first
  // enemy needs the next frame.
  m.EnemyDefeated();
  EXPECT_EQ(m.currentWave(), 1);
  Frames(1);
  EXPECT_EQ(Enemies(), 4u);
  RunFor(2.1);
  EXPECT_EQ(Enemies(), 5u);
  m.EnemyDefeated();
  m.EnemyDefeated();
  RunFor(5);
  EXPECT_EQ(m.currentWave(), 2) << "past the last wave";
  EXPECT_EQ(Enemies(), 5u);
}

TEST_F(SpawnManagerTest, DefeatsBeforeTheWaveIsAllOutDoNotStartTheNext) {
  SpawnManager& m = Manager({2, 1});
  Frames(1);
  // Defeated while one of two is out. It counts towards the wave, so a single further defeat after
  // the second enemy has come completes it.
  m.EnemyDefeated();
  RunFor(2.1);
  EXPECT_EQ(m.enemiesSpawned(), 2);
  EXPECT_EQ(m.currentWave(), 0);
  m.EnemyDefeated();
  EXPECT_EQ(m.currentWave(), 1);
}

// The first wave, all out and defeated while its sequence still waits after its last enemy: the
// next wave is the next wave's own enemies only, TimeBetweenEnemies apart.
TEST_F(SpawnManagerTest, AWaveDefeatedDuringItsLastWaitLeavesTheNextWaveItsOwn) {
  SpawnManager& m = Manager({1, 3});
  SceneObject& runner = EnemyTemplate("Runner");
  m.Waves[1].Enemy = Ref<SceneObject>(&runner);
  Frames(1);
  // Halfway through the 2 s wait that follows the wave's one enemy.
  RunFor(1);
  m.EnemyDefeated();
  ASSERT_EQ(m.currentWave(), 1);
  // Three runners 2 s apart need about 4 s; the rest of the time would show extra ones from a
  // first sequence still running.
  RunFor(6);
  size_t raiders = 0, runners = 0;
  for (SceneObject* e : engine.FindAllWithTag("Enemies"))
    (e->name == "Runner" ? runners : raiders) += 1;
  EXPECT_EQ(raiders, 1u);
  EXPECT_EQ(runners, 3u);
  // The counter belongs to the current wave: 3, although four enemies have come in all.
  EXPECT_EQ(m.enemiesSpawned(), 3);
}

}  // namespace
}  // namespace outbreak
