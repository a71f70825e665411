#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/kit/actor.h"
#include "platform/kit/gun.h"
#include "platform/kit/health_component.h"
#include "tests/platform/kit/combat_fixture.h"

namespace outbreak {
namespace {

// A shooter at the origin aiming along +Z at a character 5 m away, with a wall 8 m away behind it.
enum class Target { Zoned, Unzoned, NoHits, Friend, Dead, InCover };

struct ShotCase {
  const char* label;
  Target target;
  Vec3 hand;           // the muzzle, in the shooter's space
  const char* struck;  // the path of what the shot lands on
  // False also for targets that the shot passes, so the row then checks that health is unchanged.
  bool hurts;          // the target's health takes the damage
};

void PrintTo(const ShotCase& c, std::ostream* os) {
  *os << c.label;
}

// The plain TEST_F cases below share this fixture but have no parameter, so they must not call
// GetParam.
class ShotTest : public CombatFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, LandsOnWhatItMeetsWithTheGunsDamage) {
  const ShotCase& c = GetParam();
  SceneObject& shooter = Character("Shooter", Vec3(0), 0, false);
  Gun& gun = GiveGun(shooter, c.hand);
  gun.Damage = 25;
  gun.Type = WeaponType::Rifle;
  // The shooter is on side 0, so a Friend target shares its side. The last argument decides
  // whether the character gets head and body zones; without them only its capsule can be struck.
  SceneObject& target = Character("Target", Vec3(0, 0, 5), c.target == Target::Friend ? 0 : 1,
                                  c.target != Target::Unzoned);
  auto& health = *target.GetComponent<HealthComponent>();
  if (c.target == Target::NoHits) health.IsRegisteringHits = false;
  if (c.target == Target::Dead) health.Health = 0;
  if (c.target == Target::InCover)
    Wall(Vec3(0, 0, 3), Vec3(4, 3, 0.5f), "Cover").AddComponent<HitRecorder>();
  Wall(Vec3(0, 0, 8), Vec3(4, 3, 0.5f), "Backstop").AddComponent<HitRecorder>();
  Open();
  // Read after the target's state is set, since a dead target starts from 0 and not from 100.
  const float before = health.Health;

  // One frame with the trigger held fires exactly one shot.
  EXPECT_EQ(gun.Operate(kFrame, true, false, Vec3(0, 0, 1)), 1);

  SceneObject& struck = *engine.FindPath(c.struck);
  // Stops the test if the shot landed elsewhere, because hits[0] is read next.
  ASSERT_EQ(Hits(struck).hits.size(), 1u);
  const Hit& hit = Hits(struck).hits[0];
  EXPECT_FLOAT_EQ(hit.Damage, 25);
  EXPECT_EQ(hit.Target.get(), &struck);
  EXPECT_EQ(hit.Attacker.get(), shooter.GetComponent<Actor>());
  EXPECT_EQ(hit.Type, HitType::Rifle);
  // The shot travels along +Z, so the normal of the face it meets points back along -Z.
  EXPECT_LT(hit.Normal.z, 0) << "the face the shot came at";
  EXPECT_FLOAT_EQ(health.Health, before - (c.hurts ? 25 : 0));
  // A zone hands its hit on to its character; nothing else hears of the shot.
  for (const char* path :
       {"/Target", "/Target/Body", "/Target/Head", "/Level/Cover", "/Level/Backstop"}) {
    SceneObject* o = engine.FindPath(path);
    // Cover and the zones exist in only some rows, so a missing path is passed over; the struck
    // object was checked above.
    if (!o || o == &struck) continue;
    // With a shot on /Target/Head, /Target must also have one hit while /Target/Body and
    // /Level/Backstop have none.
    const bool handedOn = o == &target && struck.parent() == &target;
    EXPECT_EQ(Hits(*o).hits.size(), handedOn ? 1u : 0u) << path;
  }
  if (struck.parent() == &target) {
    EXPECT_TRUE(Logged("OnHit " + std::string(c.struck) + " 25"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shots, ShotTest,
    ::testing::Values(
        ShotCase{"head height reaches the head zone",
                 Target::Zoned,
                 {0, 1.6f, 0.3f},
                 "/Target/Head",
                 true},
        ShotCase{"chest height reaches the body zone",
                 Target::Zoned,
                 {0, 1.1f, 0.3f},
                 "/Target/Body",
                 true},
        ShotCase{"the edge of a zoned character's capsule, outside its zones, is passed",
                 Target::Zoned,
                 {0.38f, 1.1f, 0.3f},
                 "/Level/Backstop",
                 false},
        ShotCase{"a character without zones is struck on its capsule",
                 Target::Unzoned,
                 {0.38f, 1.1f, 0.3f},
                 "/Target",
                 true},
        ShotCase{"a character that registers no hits is passed",
                 Target::NoHits,
                 {0, 1.6f, 0.3f},
                 "/Level/Backstop",
                 false},
        ShotCase{"a friend is passed", Target::Friend, {0, 1.6f, 0.3f}, "/Level/Backstop", false},
        ShotCase{"the dead are passed", Target::Dead, {0, 1.6f, 0.3f}, "/Level/Backstop", false},
        ShotCase{"cover stops the shot", Target::InCover, {0, 1.6f, 0.3f}, "/Level/Cover", false}));

// A ray finds nothing it starts inside: with the muzzle in a foe's body the shot must still land,
// also when the foe has walked right into the shooter and both the shooter's middle and the
// muzzle are inside its body.
class PressedShotTest : public CombatFixture, public ::testing::WithParamInterface<float> {};

TEST_P(PressedShotTest, AFoePressedAgainstTheGunIsStruck) {
  SceneObject& shooter = Character("Shooter", Vec3(0), 0, false);
  Gun& gun = GiveGun(shooter, Vec3(0, 1.1f, 0.3f));
  gun.Damage = 25;
  SceneObject& target = Character("Target", Vec3(0, 0, GetParam()), 1);
  Wall(Vec3(0, 0, 8), Vec3(4, 3, 0.5f), "Backstop").AddComponent<HitRecorder>();
  Open();
  auto& health = *target.GetComponent<HealthComponent>();
  const float before = health.Health;
  EXPECT_TRUE(gun.AimsAtFoe(Vec3(0, 0, 1)));
  EXPECT_EQ(gun.Operate(kFrame, true, false, Vec3(0, 0, 1)), 1);
  ASSERT_EQ(Hits(*engine.FindPath("/Target/Body")).hits.size(), 1u);
  EXPECT_FLOAT_EQ(health.Health, before - 25);
  EXPECT_TRUE(Hits(*engine.FindPath("/Level/Backstop")).hits.empty());
}

// The foe's feet 0.5 m ahead (the muzzle in its body) and 0.2 m ahead (walked into the shooter).
INSTANTIATE_TEST_SUITE_P(FoeAt, PressedShotTest, ::testing::Values(0.5f, 0.2f));

TEST_F(ShotTest, AutomaticFireWaitsForAFoeInTheAim) {
  SceneObject& shooter = Character("Shooter", Vec3(0), 0, false);
  Gun& gun = GiveGun(shooter, Vec3(0, 1.3f, 0.3f));
  Character("Friend", Vec3(0, 0, 5), 0);
  Character("Foe", Vec3(3, 0, 5), 1);
  // The wall stands between the muzzle and the third character only. The line to that foe crosses
  // z = 3 at about x = -1.4, near the wall's centre at x = -1.5, while the lines to the friend and
  // the open foe pass clear of it.
  Wall(Vec3(-1.5f, 0, 3), Vec3(2, 3, 0.5f));
  Character("Foe in cover", Vec3(-3, 0, 6), 1);
  Open();
  struct Case {
    const char* label;
    Vec3 aim;
    bool fires;
  };
  const std::vector<Case> cases = {
      {"a friend", {0, 0, 1}, false},
      {"a foe", {3, 0, 4.7f}, true},  // from the muzzle, 0.3 m ahead of the shooter
      {"a foe behind a wall", {-3, 0, 5.7f}, false},
      {"nobody", {0, 0, -1}, false},
  };
  // The aims are written as offsets from the muzzle to the character and made unit length here.
  for (const Case& c : cases) EXPECT_EQ(gun.AimsAtFoe(glm::normalize(c.aim)), c.fires) << c.label;
}

}  // namespace
}  // namespace outbreak
